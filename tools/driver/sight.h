#pragma once

#include "engine/widgets/inspection.h"

#include <optional>
#include <string>
#include <vector>

namespace driver {

// A button, building or truck that a tap would reach now.
struct Target : ui::SeenButton {
    engine::Vec2 tapPoint{0};
};

// What the player of the running game sees.
struct Sight {
    static Sight take();

    std::string state, map;
    std::vector<std::string> popups;
    std::vector<Target> targets;
    std::vector<ui::SeenText> texts;

    // The one that is that far down the targets of this name; null when there are fewer. A sight taken
    // only to be asked gives a copy, as a pointer into it would outlive it.
    const Target* find(std::string_view name, int index = 0) const&;
    std::optional<Target> find(std::string_view name, int index = 0) &&;
    bool showsText(std::string_view part) const;
    // Describes the first text that overflows or is missing.
    std::optional<std::string> textFault() const;
    std::string toJson() const;
};

} // namespace driver
