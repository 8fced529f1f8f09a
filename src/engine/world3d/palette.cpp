/*
 * Finds a colour by name, first among the caller's overrides and then in the palette loaded from
 * the data folder.
 */
#include "engine/world3d/palette.h"

#include "engine/assets/data_folder.h"

namespace engine {

const Palette& basePalette() {
    return document<Palette>(PaletteFile);
}

const Color* findColor(std::string_view name, const Palette& overrides) {
    const std::string key(name);
    const Color* replaced = overrides.find(key);
    return replaced ? replaced : basePalette().find(key);
}

} // namespace engine
