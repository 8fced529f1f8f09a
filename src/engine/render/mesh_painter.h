#pragma once

#include "engine/render/still_picture.h"

namespace engine {

class ShadowMap;

// Draws a view's meshes, lit and shadowed, into the bound framebuffer.
class MeshPainter {
public:
    MeshPainter();

    using Layers = std::initializer_list<GpuMesh::Layer>;
    // The water's alpha may be 0, to mark where it covers what lies under it.
    void paint(const SceneView& view, const ShadowMap& shadows,
               Layers layers = {GpuMesh::Layer::Solid, GpuMesh::Layer::Stirring, GpuMesh::Layer::Water,
                                GpuMesh::Layer::Ground},
               float waterAlpha = 1, const StillPicture::Hiding* hiding = nullptr);

private:
    gl::Program& programFor(GpuMesh::Layer layer, const StillPicture::Hiding* hiding);

    gl::Program solid;
    std::optional<gl::Program> water, hidingSolid, hidingWater;
};

} // namespace engine
