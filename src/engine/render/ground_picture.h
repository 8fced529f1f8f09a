#pragma once

#include "engine/render/scene_view.h"

namespace engine {

// In software the ground costs as much to draw as all that stands on it: it covers the window in
// layers, and each pixel of it is lit and looked up in the shadow map. While the view is still it
// looks the same from frame to frame, so a band's ground is drawn once into a picture, and each
// frame lays it as one flat sheet at the top of the land's paint, roads and fields with it: of what
// stands on a road, the hair that the road would hide shows. A building's floor is higher, and hides
// more of what stands in it, so it is drawn as it is, with its colours from the picture.
class GroundPicture {
public:
    // What the picture depends on: the view, its ground and water, and the shadows on them.
    struct Sight {
        Mat4 viewProjection{1};
        glm::ivec2 pixels{0};
        std::vector<std::pair<const GpuMesh*, Mat4>> items;
        unsigned shadowDrawings = 0;
        bool operator==(const Sight&) const = default;
    };
    static Sight sightOf(const SceneView& view, glm::ivec2 pixels, unsigned shadowDrawings);
    // Ground or water that is raised or turned, such as the sails of a mill or a pool on a roof,
    // stands like the rest and is drawn afresh.
    static bool liesOnGround(const SceneView::Item& item, GpuMesh::Layer layer);
    // The items whose layer lies on the ground, or the others that have it.
    static SceneView lyingOf(const SceneView& view, GpuMesh::Layer layer, bool lying = true);
    // Of the lying ground, that of meshes smaller than the land and its roads.
    static SceneView floorsOf(const SceneView& lying);

    explicit GroundPicture(glm::ivec2 pixels);

    glm::ivec2 size() const { return colors.size(); }
    const gl::Texture& texture() const { return colors; }
    bool shows(const Sight& sight) const { return shown == sight; }
    // From a multisampled band into which the lying ground was drawn, and the water after it with
    // its colours but no alpha.
    void take(const gl::Framebuffer& band, Sight sight);
    // Into the bound band at that height, with depth testing on, where the water does not cover the
    // ground. Leaves culling off.
    void lay(const SceneView& view, float height);

private:
    gl::Texture colors;
    gl::Framebuffer target;
    std::optional<Sight> shown;
    std::optional<gl::Program> program;
    std::optional<gl::Buffer> sheet;
};

} // namespace engine
