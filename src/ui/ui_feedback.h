#pragma once

#include "engine/scene/component.h"

namespace haulton {

// What the player hears and is told whatever the screen: the click of a button, and trouble with the save.
class UIFeedback : public engine::Component {
    void onStart() override;
};

} // namespace haulton
