/*
 * Keeps built meshes by the addresses of their recipe and palette, so that renderers which share
 * both share one mesh. Asking for a mesh or preparing it goes through the same lookup, which
 * builds what is absent and marks the entry as used. The end of each frame ages the entries and
 * drops the stale ones.
 */
#include "engine/render/mesh_cache.h"

#include "engine/assets/data_folder.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Counted in calls of endFrame: 3600, a minute at 60 frames a second.
constexpr int MostIdleFrames = 60 * 60;

} // namespace

MeshData buildMesh(const MeshRecipe& recipe, const Palette& overrides) {
    MeshBuilder builder(overrides);
    try {
        recipe(builder);
    } catch (const DataError& error) {
        log::error("{0}", error.what());
    }
    return std::move(builder.mesh);
}

std::shared_ptr<const GpuMesh> MeshCache::meshOf(MeshRenderer& renderer) {
    const auto& recipe = renderer.recipe();
    if (!recipe) return nullptr;
    bool isBuilt = false;
    return entryOf(renderer, recipe, isBuilt).mesh;
}

bool MeshCache::prepare(MeshRenderer& renderer) {
    const auto& recipe = renderer.recipe();
    bool isBuilt = false;
    if (recipe) entryOf(renderer, recipe, isBuilt);
    return isBuilt;
}

bool MeshCache::isBuilt(MeshRenderer& renderer) const {
    const auto& recipe = renderer.recipe();
    if (!recipe) return true;
    const PaletteOverride* palette = renderer.node().getInParents<PaletteOverride>();
    const auto found = entries.find({recipe.get(), palette});
    // Looks without adding an entry or resetting its idle frames.
    return found != entries.end() && found->second.mesh && found->second.palette.get() == palette;
}

MeshCache::Entry& MeshCache::entryOf(MeshRenderer& renderer, const std::shared_ptr<const MeshRecipe>& recipe,
                                     bool& isBuilt) {
    const PaletteOverride* palette = renderer.node().getInParents<PaletteOverride>();
    Entry& entry = entries[{recipe.get(), palette}];
    // A new key has just been given an empty entry, whose null mesh gets it built. An entry whose
    // handle no longer yields this palette is built again.
    isBuilt = !entry.mesh || entry.palette.get() != palette;
    if (isBuilt) {
        ++builds;
        const MeshData built = buildMesh(*recipe, palette ? palette->colors : Palette());
        entry = {recipe, palette, std::make_shared<const GpuMesh>(built)};
    }
    entry.idleFrames = 0;
    return entry;
}

void MeshCache::endFrame() {
    builds = 0;
    for (auto& [key, entry] : entries) ++entry.idleFrames;
    std::erase_if(entries, [](const auto& kept) {
        // A count of 1 means that only the cache still holds the recipe. Meshes already handed out
        // live on with their holders.
        return kept.second.recipe.use_count() <= 1 || kept.second.idleFrames > MostIdleFrames;
    });
}

} // namespace engine
