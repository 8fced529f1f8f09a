#pragma once

#include "engine/render/scene_view.h"

namespace engine {

// What the sun sees. It covers the view and a margin around it, so that it is sharp at every zoom,
// and is drawn anew only when a caster changes or the view leaves it.
class ShadowMap {
public:
    explicit ShadowMap(int texels);

    // May bind another framebuffer, and switch on depth testing and culling.
    void update(const SceneView& view);

    const gl::Texture& texture() const { return depth; }
    Mat4 worldToTexture() const;
    float texelSize() const;

private:
    struct Caster {
        std::shared_ptr<const GpuMesh> mesh;
        Mat4 toWorld;
        bool operator==(const Caster&) const = default;
    };

    bool cover(const Bounds& needed);
    Mat4 worldToClip() const;
    void draw();

    gl::Texture depth;
    gl::Framebuffer target;
    gl::Program program;
    // In the sun's space.
    Bounds covered;
    std::vector<Caster> casters;
};

} // namespace engine
