/*
 * Fills and shows the game's shared popups, and keeps the list of those that are open. The show
 * methods follow one path: fetch a form, give up if it is missing, set its texts, wire its
 * buttons, show it. Apart from the toast, they pass through uiOpen, which keeps the list and
 * announces changes; the PopupExtendEvent it adds takes the popup off again on hiding. Popups that
 * open by themselves wait in a queue, which update() serves while the main view stands alone.
 */
#include "ui/popup_ui_controller.h"

#include "core/game_controller.h"
#include "engine/scene/engine.h"
#include "engine/widgets/popup.h"
#include "services/views/rating_system_controller.h"
#include "ui/popup_extend_event.h"
#include "ui/popup_form.h"
#include "ui/ui_controller.h"

namespace haulton {

namespace log = engine::log;

namespace {

// The popup's lists must hold the title and amount as labels 0 and 1, and the confirm and cancel
// buttons in that order.
void askPrice(const PopupForm& popup, const std::string& title, const engine::Sprite& icon, const std::string& amount,
              const std::string& confirmBtn, engine::Action confirmAction, engine::Action cancelAction) {
    if (!popup) return;
    popup.label(0).setKey(title);
    popup.label(1).setText(amount);
    popup.image(0).setSprite(icon);
    popup.button(0).setKey(confirmBtn);
    popup.closesAfter({std::move(confirmAction), std::move(cancelAction)});
    popup.show();
}

} // namespace

void PopupUIController::onStart() {
    RatingSystemController::OnOpenRating.subscribe(this, &PopupUIController::onOpenRating);
}

void PopupUIController::openByItself(const std::string& name, Action show) {
    // A name is refused only while it waits; once its turn has come it may be queued again.
    if (std::ranges::any_of(waitingByThemselves, [&](const auto& waiting) { return waiting.first == name; })) return;
    waitingByThemselves.emplace_back(name, std::move(show));
}

// The popup database is asked as well as the list, since a popup such as the toast can be visible
// without being listed.
bool PopupUIController::isMainViewAlone() const {
    return UIController::Instance->getCurrentState() == SceneState::Game && list_openPopup.empty() &&
           !ui::PopupDatabase::Instance->isAnyVisible() && GameController::Instance->state() != GameState::Inspection;
}

// A way from one page to another may pass through the main view for a frame or a pan of the camera.
void PopupUIController::update() {
    // The wait must be unbroken: alone from 10.0, the first waiting popup opens at 10.3 at the
    // earliest, and an interruption at 10.2 starts the count afresh. Unscaled time keeps this
    // independent of the game's speed.
    constexpr double AloneSeconds = 0.3;
    const double now = engine::time().unscaledElapsed;
    if (!isMainViewAlone()) {
        aloneSince = -1;
        return;
    }
    if (aloneSince < 0) aloneSince = now;
    if (waitingByThemselves.empty() || now - aloneSince < AloneSeconds) return;
    // Taken off the queue before it runs, so the action may itself call openByItself, even with
    // the same name. One is started per frame; a popup it opens ends the solitude and holds back
    // the rest.
    const Action show = std::move(waitingByThemselves.front().second);
    waitingByThemselves.pop_front();
    if (show) show();
}

bool PopupUIController::isOpen(ui::Popup& popup) const {
    return engine::contains(list_openPopup, engine::Handle<ui::Popup>(popup));
}

void PopupUIController::uiOpen(ui::Popup* popup, bool open) {
    if (!popup) return log::error("Sent Null popup to ui open");
    log::info("{0}", popup->node().name);
    if (open && isOpen(*popup)) return log::warning("Add a added popup");
    if (!open && !isOpen(*popup)) return log::warning("Remove a not added popup");

    // Entries whose popup no longer exists are swept out along the way. When opening, the popup
    // itself cannot be listed here, as the check above has returned.
    std::erase_if(list_openPopup, [&](const auto& listed) { return !listed || listed.get() == popup; });
    if (open) {
        list_openPopup.emplace_back(popup);
        // An extension already on the node is kept, and with it its own choice about backdrop
        // taps.
        if (!popup->node().get<PopupExtendEvent>()) popup->node().add<PopupExtendEvent>();
    }
    // Raised after the list has changed, so listeners get the new state; the refused calls above
    // do not reach it.
    OnUIOpen(isAnyPopupOpen());
}

void PopupUIController::showToast(Key toast, const std::string& value0) {
    const PopupForm popup("uiPopup_toast", "Cant find target popup - toast ");
    if (!popup) return;
    popup.label(0).setKey(toast, value0);
    // Calls the popup's own show, not the form's, so a toast does not enter the open list or raise
    // OnUIOpen.
    popup->show();
}

void PopupUIController::showPopupDoubleBtn(Key title, Key msg, Key positiveWording, Key negativeWording,
                                           Action positive, Action negative) {
    const PopupForm popup("uiPopup_doubleBtn", "Cant find target popup - double btn ");
    if (!popup) return;
    popup.label(0).setKey(title);
    popup.label(1).setKey(msg);
    popup.button(0).setKey(positiveWording);
    popup.button(1).setKey(negativeWording);
    popup.closesAfter({std::move(positive), std::move(negative)});
    popup.show();
}

// Takes no wording for the second button, which keeps the text it was authored with.
void PopupUIController::showPopupDoubleBtn2(Key title, Key msg, Key positiveWording, Action positive, Action negative) {
    const PopupForm popup("uiPopup_doubleBtn2", "Cant find target popup - double btn 2 ");
    if (!popup) return;
    popup.label(0).setKey(title);
    popup.label(1).setKey(msg);
    popup.button(0).setKey(positiveWording);
    popup.closesAfter({std::move(positive), std::move(negative)});
    popup.show();
}

void PopupUIController::showPopupCurrencyDoubleBtn(Key title, const engine::Sprite& spr_icon, const std::string& amount,
                                                   Key confirmBtn, Action confirmAction, Action cancelAction) {
    askPrice({"uiPopup_currency_doubleBtn", "Cant find target popup - currency doubleBtn "}, title, spr_icon, amount,
             confirmBtn, std::move(confirmAction), std::move(cancelAction));
}

void PopupUIController::showPopupAskForDraw(Key title, const engine::Sprite& spr_icon, const std::string& amount,
                                            Key confirmBtn, Action confirmAction, Action cancelAction) {
    askPrice({"uiPopup_askForDraw", "Cant find target popup - ask For Draw "}, title, spr_icon, amount, confirmBtn,
             std::move(confirmAction), std::move(cancelAction));
}

void PopupUIController::showPopupNotice(Key title, Key msg, Action confirmAction) {
    const PopupForm popup("uiPopup_notice", "Cant find target popup - notice ");
    if (!popup) return;
    popup.label(0).setKey(title);
    popup.label(1).setKey(msg);
    popup.closesAfter({std::move(confirmAction)});
    popup.show();
}

void PopupUIController::showPopupNoticeWithIcon(Key title, const std::string& amount, const engine::Sprite& icon,
                                                Action confirmAction) {
    const PopupForm popup("uiPopup_noticeWithIcon", "Cant find target popup - notice with icon ");
    if (!popup) return;
    popup.label(0).setKey(title);
    popup.label(1).setText(amount);
    popup.image(0).setSprite(icon);
    popup.closesAfter({std::move(confirmAction)});
    popup.show();
}

void PopupUIController::showPopupAskForAds(Action confirmAction, Action cancelAction) {
    const PopupForm popup("uiPopup_askWatchAds", "Cant find target popup - Ask Watch Ads");
    if (!popup) return;
    popup.closesAfter({std::move(confirmAction), std::move(cancelAction)});
    popup.show();
}

void PopupUIController::showConnecting() {
    // The popup is kept and used again while it exists; a new one is fetched only when the handle
    // is empty.
    if (!connectingPopup) {
        const PopupForm popup("uiPopup_connecting", "Cant find target popup - connecting");
        if (!popup) return;
        connectingPopup = *popup;
    }
    uiOpen(connectingPopup.get(), true);
    connectingPopup->show();
}

void PopupUIController::hideConnecting() {
    if (!connectingPopup) return log::warning("No connecting popup");
    // Removed from the list before hiding, so the handler that runs when hiding starts finds
    // nothing left to remove.
    uiOpen(connectingPopup.get(), false);
    connectingPopup->hide();
}

} // namespace haulton
