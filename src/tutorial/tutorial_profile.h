#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/record.h"
#include "world/building_type.h"

#include <vector>

namespace haulton {

// Where the guide would rather speak; she stands elsewhere where she would hide what matters there.
ENGINE_ENUM(GuidePlace, Bottom, Top, Left, Right);

// What a step shows, and what it does for the player.
struct TutorialProfile {
    static constexpr auto File = "tutorial_popups.json";
    static constexpr auto GuidePopup = "uiPopup_tutorial", WelcomePopup = "uiPopup_tutorialWelcome";

    // Names of hooks (views/tutorial_hooks.cpp), which run in this order.
    using Events = std::vector<std::string>;

    int step = 0;
    std::string popupName = GuidePopup;
    bool callNextWhenClosed = false; // the delay counts from the end of the popup's hiding
    float delaySendCloseEvent = 0;
    bool sendCloseEvent = true;
    Events startEvents;     // when the popup starts to show
    Events callEvents;      // when its button is tapped
    std::string pinnedHint; // a key; the HUD shows it until the next step
    Events pinnedHintsEvents;
    engine::Sprite spr_icon;

    std::string message; // a key
    // The view or popup on which the step takes place.
    std::string over = "view_Game";
    // The widget there that is cut out. Without one it is the building, if the step is in the city.
    std::string target;
    BuildingType building = BuildingType::None; // of the first map
    // The cut-out is only to be looked at, and a button beside the message moves on.
    bool look = false;
    GuidePlace place = GuidePlace::Bottom;
    // Taps on the cut-out that reach the target, so that the player does the step; the last also ends it.
    int passTaps = 0;

    ENGINE_FIELDS(step, popupName, callNextWhenClosed, delaySendCloseEvent, sendCloseEvent, startEvents, callEvents,
                  pinnedHint, pinnedHintsEvents, spr_icon, message, over, target, building, look, place, passTaps)
};

} // namespace haulton
