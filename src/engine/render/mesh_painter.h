#pragma once

#include "engine/render/still_picture.h"

namespace engine {

class ShadowMap;

// Draws a view's meshes, lit and shadowed, into the bound framebuffer.
class MeshPainter {
public:
    MeshPainter();

    using Layers = std::initializer_list<GpuMesh::Layer>;
    // The water whole; or a mark of where it covers what lies under it, in its colours without the
    // streaks of light and with no alpha; or those streaks alone, as light to be added over the mark,
    // where it is marked in the picture that the hiding reads; or the streaks over all of the water,
    // nothing where there are none, so that it leaves its depths there too.
    enum class Water { Whole, Mark, Streaks, StreaksWithDepths };
    void paint(const SceneView& view, const ShadowMap& shadows,
               Layers layers = {GpuMesh::Layer::Solid, GpuMesh::Layer::Stirring, GpuMesh::Layer::Water,
                                GpuMesh::Layer::Ground},
               Water part = Water::Whole, const StillPicture::Hiding* hiding = nullptr);

private:
    gl::Program& programFor(GpuMesh::Layer layer, Water part, const StillPicture::Hiding* hiding);

    gl::Program solid;
    std::optional<gl::Program> water, streaks, streaksWithDepths, hidingSolid, hidingWater, hidingStreaks;
};

} // namespace engine
