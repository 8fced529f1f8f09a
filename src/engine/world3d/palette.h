#pragma once

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace engine {

// Colours by name. In data: {"grass": "#c9c56a", "leaf": "#8aa843"}.
using Palette = OrderedMap<std::string, Color>;

// The colours that all models are painted from.
const Palette& basePalette();

// Replaces some of the palette's colours for every mesh below its node, such as a map's.
class PaletteOverride : public Component {
public:
    explicit PaletteOverride(Palette replaced) : colors(std::move(replaced)) {}

    const Palette colors;
};

} // namespace engine
