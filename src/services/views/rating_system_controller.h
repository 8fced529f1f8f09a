#pragma once

#include "engine/scene/singleton.h"

namespace ui {
class Builder;
class Popup;
} // namespace ui

namespace haulton {

// Asks for one to five stars. Five lead to the game's store page, fewer to a link for suggestions.
class RatingSystemController : public engine::Singleton<RatingSystemController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated Rating System Controller");
    static constexpr auto PopupName = "rating";

    static inline engine::Event<ui::Popup*, bool> OnOpenRating;

    // Its buttons are the five stars and then the one that sends.
    static void buildPopup(ui::Builder& b, ui::Popup& popup);

    void showAskForRating();
    void setStar(int numOfStar);
    void sendRate();
    // For developers: asks whatever the rules say.
    void testRate() { showAskForRating(); }

private:
    engine::Handle<ui::Popup> currentRatingPopup;
    int ratedStar = 0;
};

} // namespace haulton
