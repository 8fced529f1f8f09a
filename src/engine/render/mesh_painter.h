#pragma once

#include "engine/render/scene_view.h"

namespace engine {

class ShadowMap;

// Draws a view's meshes, lit and shadowed, into the bound framebuffer.
class MeshPainter {
public:
    MeshPainter();

    void paint(const SceneView& view, const ShadowMap& shadows);

private:
    gl::Program& programFor(GpuMesh::Layer layer);

    gl::Program solid;
    std::optional<gl::Program> water;
};

} // namespace engine
