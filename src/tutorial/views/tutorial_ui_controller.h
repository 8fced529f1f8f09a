#pragma once

#include "engine/scene/singleton.h"
#include "tutorial/tutorial_profile.h"

namespace haulton {

// PENDING: the popups of the tutorial's steps.
class TutorialUIController : public engine::Singleton<TutorialUIController> {
public:
    static inline engine::Event<int> OnTutorialStepUIStart;
    static inline engine::Event<const TutorialProfile&> OnTutorialNeedPinned;

    bool isOpened() const { return false; }
};

} // namespace haulton
