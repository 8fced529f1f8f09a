#pragma once

#include "engine/base/date_time.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/patch_painter.h"
#include "engine/render/pictures.h"
#include "engine/render/shadow_map.h"
#include "engine/render/still_picture.h"

#include <chrono>

namespace engine {

class Camera;

// Draws all that is 3D: the world into the window, and stages and portraits into textures.
class WorldRenderer final : public Pictures {
public:
    // Leaves the window's framebuffer bound, with depth testing, culling and blending off.
    void drawWorld(glm::ivec2 size, std::optional<int> samples);
    // The next frame is looked at by itself, so nothing in it is left for later or drawn in haste.
    void takeTime();
    bool hasTime() override;
    const gl::Texture* portrait(const std::string& model) override;
    const gl::Texture& picture(const Stage& stage, glm::ivec2 pixels) override;
    void endFrame();

private:
    struct Canvas {
        Canvas(glm::ivec2 size, int samples);

        gl::Texture texture;
        gl::Framebuffer resolved, multisampled;
        bool used = true;
    };
    struct Portrait {
        gl::Texture texture;
        DateTime lastDrawn;
    };

    void buildBehindCover(Camera& camera, glm::ivec2 size);
    // The stage is null for the world.
    SceneView viewOf(const Camera& camera, const Stage* stage, glm::ivec2 size);
    bool isSweeping(const SceneView& view, glm::ivec2 size) const;
    // Shows it in the window from that row up. The band is -1 while the view moves.
    void paintBand(const SceneView& view, glm::ivec2 size, int samples, int band, int row);
    void paintOnPicture(const SceneView& view, const gl::Framebuffer& multisampled, int band);
    // What stands still, into the bound framebuffer, or into the stale pieces of the picture.
    void paintStill(const SceneView& view, bool waterDepths = true);
    void paintStill(SceneView view, const StillPicture::Scroll& scroll);
    // The streaks of light on the lying water, which the picture marks without them.
    void paintStreaks(const SceneView& view, const StillPicture::Hiding* hiding = nullptr);
    // What moves, and the streaks on the lying water, into the band's samples alone, to be laid over
    // the picture where it was drawn.
    StillPicture::Cover paintOverStill(const SceneView& view, int band);
    // Lays a band of the scrolled picture into the band's averaged samples, draws the rest over it,
    // and returns them.
    const gl::Texture& paintScrolled(const SceneView& view, int band);
    void paintMoving(const SceneView& view, const StillPicture::Hiding* hiding = nullptr);
    const gl::Framebuffer& bandSamplesAfresh();
    // Into all of the target, or into its bottom left corner of that size.
    void paint(const SceneView& view, const ShadowMap& shadows, const gl::Framebuffer& target,
               std::optional<glm::ivec2> corner = std::nullopt);
    // Into a corner of the samples as large as the picture, averaged into that.
    void paintCanvas(const SceneView& view, const gl::Framebuffer& samples, const gl::Framebuffer& picture);

    MeshCache meshes;
    PatchPainter patches;
    // Each is made when first needed.
    std::optional<MeshPainter> painter;
    std::optional<StillPicture::Band> smoothBand;
    int bandSamples = 0;
    // While the band's samples hold only what moved over the picture: how many slices of their depths
    // it has taken since they were cleared. Null after any other drawing into them, which goes through
    // `bandSamplesAfresh`.
    std::optional<int> overStillUses;
    std::optional<StillPicture> still;
    std::optional<StillPicture::Sight> lastSight;
    int worldFrames = 0;
    std::optional<bool> windowHasAlpha;
    std::optional<ShadowMap> worldShadows, stageShadows;
    std::map<const Stage*, Canvas> canvases;
    std::map<std::string, Portrait> portraits;
    std::optional<Mat4> lastViewProjection;
    std::optional<std::chrono::steady_clock::time_point> picturesDue;
};

} // namespace engine
