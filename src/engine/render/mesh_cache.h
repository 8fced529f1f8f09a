#pragma once

#include "engine/render/gpu_mesh.h"
#include "engine/world3d/mesh_builder.h"
#include "engine/world3d/mesh_renderer.h"

#include <map>

namespace engine {

// A mistake in a model is logged, and costs the rest of that mesh rather than the game.
MeshData buildMesh(const MeshRecipe& recipe, const Palette& overrides = {});

// Builds each mesh when it is first asked for, and lets go of those that have long been out of use.
class MeshCache {
public:
    // Null when the renderer shows nothing.
    std::shared_ptr<const GpuMesh> meshOf(MeshRenderer& renderer);
    // Builds the mesh ahead of need, unless it is built. False when there was nothing to build.
    bool prepare(MeshRenderer& renderer);
    // True too when the renderer shows nothing.
    bool isBuilt(MeshRenderer& renderer) const;
    // How many meshes were built since the last frame ended.
    int builtInFrame() const { return builds; }
    void endFrame();

private:
    struct Entry {
        // Held so that no other recipe can take its address.
        std::shared_ptr<const MeshRecipe> recipe;
        Handle<const PaletteOverride> palette;
        std::shared_ptr<const GpuMesh> mesh;
        int idleFrames = 0;
    };

    Entry& entryOf(MeshRenderer& renderer, const std::shared_ptr<const MeshRecipe>& recipe, bool& isBuilt);

    std::map<std::pair<const MeshRecipe*, const PaletteOverride*>, Entry> entries;
    int builds = 0;
};

} // namespace engine
