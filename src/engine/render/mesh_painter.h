#pragma once

#include "engine/render/scene_view.h"

#include <functional>

namespace engine {

class ShadowMap;

// Draws a view's meshes, lit and shadowed, into the bound framebuffer.
class MeshPainter {
public:
    MeshPainter();

    using Layers = std::initializer_list<GpuMesh::Layer>;
    // The water's alpha may be 0, to mark where it covers what lies under it.
    void paint(const SceneView& view, const ShadowMap& shadows,
               Layers layers = {GpuMesh::Layer::Solid, GpuMesh::Layer::Water, GpuMesh::Layer::Ground},
               float waterAlpha = 1);
    // The batches of ground whose top lies above that height, each pixel coloured as it is in the
    // picture, which was drawn from the same view.
    void paintFromPicture(const SceneView& view, const ShadowMap& shadows, const gl::Texture& picture, float above);

private:
    gl::Program& programFor(GpuMesh::Layer layer);
    using BatchFilter = std::function<bool(const Mat4& toWorld, const Bounds& batch)>;
    void paintWith(const SceneView& view, const ShadowMap& shadows, Layers layers,
                   const std::function<gl::Program&(GpuMesh::Layer)>& programOf, const BatchFilter& keep = {});

    gl::Program solid;
    std::optional<gl::Program> water, pictured;
};

} // namespace engine
