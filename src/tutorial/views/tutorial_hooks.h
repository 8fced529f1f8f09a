#pragma once

#include "tutorial/tutorial_profile.h"

namespace haulton {

// The hooks are what a step does for the player; the data names them.
bool isTutorialHook(std::string_view name);
void fireTutorialEvents(const TutorialProfile::Events& events, const TutorialProfile& step);

} // namespace haulton
