#pragma once

#include "engine/render/still_picture.h"

namespace engine {

// Draws what shows through, in one batch over the meshes: blob shadows and particles.
class PatchPainter {
public:
    void paint(const SceneView& view, const StillPicture::Hiding* hiding = nullptr);

private:
    struct Vertex {
        Vec3 position;
        // The corner, from -1 to 1; how round the patch is; how sharp its edge.
        Vec4 shape;
        Vec4 color;
    };
    struct Resources {
        gl::Program program;
        gl::Buffer buffer;
        std::optional<gl::Program> hiding;
    };

    void addBlob(const SceneView::Item& item);
    void addParticles(const ParticleSystem& effect, const SceneView& view);
    void addPatch(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Vec2 edge, Color color);

    std::vector<Vertex> vertices;
    std::optional<Resources> resources;
};

} // namespace engine
