#pragma once

#include "engine/base/color.h"

#include <string>

namespace engine {

// Names a picture: a glyph of the emoji font, perhaps tinted or with a smaller glyph as a badge, or
// a portrait of a model. The default is no picture. In data: "🌾", {"glyph": "🌭", "badge": "🐷"},
// {"glyph": "🥤", "tint": "#ff9900"} or {"model": "truck_boxVan"}.
struct Sprite {
    std::string glyph;
    std::string badge;
    // Recolours the glyph, keeping its shading; white leaves it as it is.
    Color tint;
    std::string model;

    static Sprite ofModel(std::string name) { return {.model = std::move(name)}; }

    explicit operator bool() const { return !glyph.empty() || !model.empty(); }
    bool operator==(const Sprite&) const = default;

    void transfer(Archive& archive);
};

} // namespace engine
