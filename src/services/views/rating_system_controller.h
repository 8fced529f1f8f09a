#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/popup.h"

namespace haulton {

// PENDING: the popup that asks for a rating.
class RatingSystemController : public engine::Singleton<RatingSystemController> {
public:
    static inline engine::Event<ui::Popup*, bool> OnOpenRating;

    void showAskForRating() {}
};

} // namespace haulton
