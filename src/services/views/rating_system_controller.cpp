/*
 * Asks for a star rating, logs it, and sends the player on according to the number. buildPopup
 * creates the buttons, and showAskForRating later attaches the handlers, finding each button by
 * its index. setStar redraws the stars and reveals the send button, which starts hidden so that a
 * rating comes before sending.
 */
#include "services/views/rating_system_controller.h"

#include "core/platform_settings.h"
#include "engine/scene/tween.h"
#include "services/analytics_controller.h"
#include "services/views/outside_link.h"
#include "ui/views/dialog.h"

namespace haulton {
namespace {

// The stars take the indices 0 to 4 in the popup's list of buttons, so the send button, added
// after them, has index 5.
constexpr int Stars = 5, SendButton = Stars;

// A star that lights up over its own faint shape.
class RatingDialogBtn : public engine::Component {
public:
    void build(ui::Builder& b) {
        ui::Image* outline = b.icon("⭐", theme::IconLarge);
        outline->greyed = true;
        outline->color = theme::Grey;
        go_star = b.icon("⭐", theme::IconLarge).hidden();
    }

    void enableStar(bool lit) {
        // Stars that keep their state are left alone: going from two stars to four animates only
        // the third and the fourth.
        if (lit == go_star->isActiveSelf()) return;
        go_star->setActive(lit);
        // An animation still running from an earlier tap would compete with the new one for the
        // same scale.
        engine::stopTweens(*go_star);
        go_star->scale = engine::Vec3(0.4f);
        engine::tweenScale(*this, *go_star, engine::Vec3(1), 0.3f).ease(engine::Ease::OutBack);
    }

private:
    engine::Node* go_star = nullptr;
};

} // namespace

void RatingSystemController::buildPopup(ui::Builder& b, ui::Popup& popup) {
    b.frame({.title = "rating_title"}, [&] {
        dialog::message(b, "rating_message");
        b.card().padding(theme::Gap, theme::GapLarge).center().row([&] {
            for (int star = 1; star <= Stars; ++star)
                popup.buttons.push_back(b.tapArea(fmt::format("btn_star{0}", star)).stack([&] {
                    b.container().node().add<RatingDialogBtn>().build(b);
                }));
        });
        dialog::buttons(b, [&] {
            dialog::button(b, "btn_close", theme::Plain, "later")->onClick([&popup] { popup.hide(); });
            popup.buttons.push_back(dialog::button(b, "btn_confirm", theme::Go, "rating_send").hidden());
        });
    });
}

void RatingSystemController::showAskForRating() {
    // Ignored while the handle still finds a popup, so that one popup is not set up and queued
    // twice.
    if (currentRatingPopup) return;
    ui::Popup* popup = ui::PopupDatabase::Instance->get(PopupName);
    currentRatingPopup = popup;
    OnOpenRating(popup, true);
    ratedStar = 0;
    // Turns an index into a rating: index 0 stands for one star, index 4 for five. star is
    // captured by value, so each button keeps its own number.
    for (int star = 0; star < Stars; ++star) popup->buttons[star]->onClick([this, star] { setStar(star + 1); });
    popup->buttons[SendButton]->onClick([this, popup] {
        sendRate();
        popup->hide();
    });
    popup->enqueue();
    AnalyticsController::Instance->logEvent("rating_show");
}

void RatingSystemController::setStar(int numOfStar) {
    ratedStar = numOfStar;
    const auto& buttons = currentRatingPopup->buttons;
    // With numOfStar 3, the indices 0, 1 and 2 are lit, while 3 and 4 go dark. A lower rating
    // therefore also clears stars lit before.
    for (int star = 0; star < Stars; ++star) buttons[star]->node().get<RatingDialogBtn>()->enableStar(star < numOfStar);
    buttons[SendButton]->setActive(true);
}

void RatingSystemController::sendRate() {
    engine::log::info("Rated Star: {0}", ratedStar);
    AnalyticsController::Instance->logEvent("ask_for_rating", {{"stars", ratedStar}});
    OnOpenRating(currentRatingPopup.get(), false);
    if (ratedStar == Stars) return openOutsideLink(PlatformSettings::GetCurrentPlatformInfo().marketURL);
    PopupUIController::Instance->showPopupDoubleBtn2("thankyou", "giveUsSuggestion", "go_suggestion", [] {
        openOutsideLink(PlatformSettings::GetCurrentPlatformInfo().messagerURL);
    });
}

} // namespace haulton
