#pragma once

#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/patch_painter.h"
#include "engine/render/pictures.h"
#include "engine/render/shadow_map.h"

namespace engine {

class Camera;

// Draws all that is 3D: the world into the window, and stages and portraits into textures.
class WorldRenderer final : public Pictures {
public:
    // Leaves the window's framebuffer bound, with depth testing, culling and blending off.
    void drawWorld(glm::ivec2 size, std::optional<int> samples);
    const gl::Texture& portrait(const std::string& model) override;
    const gl::Texture& picture(const Stage& stage, glm::ivec2 pixels) override;
    void endFrame();

private:
    struct Canvas {
        explicit Canvas(glm::ivec2 size);

        gl::Texture texture;
        gl::Framebuffer resolved, multisampled;
        bool used = true;
    };

    // The stage is null for the world.
    SceneView viewOf(const Camera& camera, const Stage* stage, glm::ivec2 size);
    void paint(const SceneView& view, ShadowMap& shadows, const gl::Framebuffer& target);
    void paintCanvas(const SceneView& view, const Canvas& canvas);

    MeshCache meshes;
    PatchPainter patches;
    // Each is made when first needed.
    std::optional<MeshPainter> painter;
    std::optional<gl::Framebuffer> frame;
    int frameSamples = 0;
    std::optional<ShadowMap> worldShadows, stageShadows;
    std::map<const Stage*, Canvas> canvases;
    std::map<std::string, gl::Texture> portraits;
};

} // namespace engine
