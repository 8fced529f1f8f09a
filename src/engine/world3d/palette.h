#pragma once

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace engine {

// Colours by name. In data: {"grass": "#c9c56a", "leaf": "#8aa843"}.
using Palette = OrderedMap<std::string, Color>;

inline constexpr auto PaletteFile = "palette.json";

// The colours that all models are painted from.
const Palette& basePalette();
// Null when neither the overrides nor the base palette know the name.
const Color* findColor(std::string_view name, const Palette& overrides);

// Replaces some of the palette's colours for every mesh below its node, such as a map's.
class PaletteOverride : public Component {
public:
    explicit PaletteOverride(Palette replaced) : colors(std::move(replaced)) {}

    const Palette colors;
};

} // namespace engine
