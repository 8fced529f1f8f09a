#pragma once

#include "engine/widgets/layout.h"

#include <string>
#include <vector>

// What the player sees and can reach. Rectangles are pixels, cut to what is in view.
namespace ui {

struct SeenButton {
    std::string name;
    Rect rect; // a tap on its centre reaches the button
    bool enabled = true;
    bool refusing = false; // drawn as disabled, yet takes the tap that says why
    bool settling = false; // has just turned into one that spends, and lets a tap pass
};

struct SeenText {
    std::string name, text;
    Rect rect;
    bool overflow = false, missing = false;
};

// Each list runs from back to front.
struct Inspection {
    std::vector<std::string> popups;
    std::vector<SeenButton> buttons; // sliders and toggles too
    std::vector<SeenText> texts;     // also those behind a popup
};

Inspection inspect();

// Whether a tap on this pixel would go to the UI and not to the city.
bool isOverUi(Vec2 pixel);

} // namespace ui
