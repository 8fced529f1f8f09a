#include "engine/render/mesh_cache.h"

#include "engine/world3d/mesh_builder.h"

namespace engine {
namespace {

constexpr int MostIdleFrames = 60 * 60;

} // namespace

std::shared_ptr<const GpuMesh> MeshCache::meshOf(MeshRenderer& renderer) {
    const auto& recipe = renderer.recipe();
    if (!recipe) return nullptr;
    const PaletteOverride* palette = renderer.node().getInParents<PaletteOverride>();
    Entry& entry = entries[{recipe.get(), palette}];
    if (!entry.mesh || entry.palette.get() != palette) {
        MeshBuilder builder(palette ? palette->colors : Palette());
        (*recipe)(builder);
        entry = {recipe, palette, std::make_shared<const GpuMesh>(builder.mesh)};
    }
    entry.idleFrames = 0;
    return entry.mesh;
}

void MeshCache::endFrame() {
    for (auto& [key, entry] : entries) ++entry.idleFrames;
    std::erase_if(entries, [](const auto& kept) {
        return kept.second.recipe.use_count() <= 1 || kept.second.idleFrames > MostIdleFrames;
    });
}

} // namespace engine
