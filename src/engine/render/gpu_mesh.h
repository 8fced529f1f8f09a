#pragma once

#include "engine/render/gl.h"
#include "engine/world3d/geometry.h"

#include <functional>

namespace engine {

struct MeshData;

// A mesh in the graphics driver's hands, cut into batches that are skipped when out of view.
class GpuMesh {
public:
    // In the order of drawing: what covers most comes last, so that hidden pixels are not shaded.
    // Stirring faces are solid ones that move or change with the clock: they sway or glow. Ground
    // casts no shadow.
    enum class Layer { Solid, Stirring, Water, Ground };
    // Faces that look up from below it are ground, in the mesh's own space.
    static constexpr float GroundHeight = 0.1f;

    explicit GpuMesh(const MeshData& mesh);

    const Bounds& bounds() const { return extent; }
    bool has(Layer layer) const;
    Bounds boundsOf(Layer layer) const;
    // `toClip` takes the mesh into the view. Seen from the town's angles, the faces that are turned
    // away need not even be sent. Returns the number of triangles that were, and tells where each batch
    // of them lies, if asked: in its bounds, or for leaves and water in those of its parts.
    std::size_t draw(Layer layer, const Mat4& toClip, bool fromTownAngles,
                     const std::function<void(const Bounds&)>& sent = nullptr) const;

private:
    struct Batch {
        Layer layer;
        Bounds bounds;
        // Of the indices; those that face the town's camera come first.
        std::size_t first = 0, count = 0, facingCount = 0;
        // Where its faces lie, in cells of the ground, if they spread thinly over the batch's own.
        std::vector<Bounds> parts;
    };

    gl::Buffer buffer;
    std::vector<Batch> batches;
    Bounds extent;
};

// False only when nothing of the box can be on the screen.
bool mayBeSeen(const Bounds& box, const Mat4& toClip);

// The direction in which the town's camera looks.
Vec3 townViewDirection();

} // namespace engine
