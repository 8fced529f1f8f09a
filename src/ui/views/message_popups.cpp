/*
 * Holds the builders of the plain message popups and registers them by name. A builder is handed a
 * popup, makes its widgets and sets the labels, images and buttons that others may change. The
 * order in those lists matters: the title comes before the message or amount, and the confirming
 * button before the refusing one.
 */
#include "core/effects/fades.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"
#include "ui/views/shell_popups.h"

namespace haulton {
namespace {

constexpr float ToastSeconds = 1.8f, ToastTop = 190;
constexpr float LeastMessageHeight = 130;

// Looks through the popups under the same parent and hides those that share this one's node name,
// so other kinds of popup stay.
void toast(ui::Builder& b, ui::Popup& popup) {
    // Only the newest can be read.
    for (ui::Popup* earlier : popup.node().parent()->getAllInChildren<ui::Popup>())
        if (earlier->node().name == popup.node().name) earlier->hide();
    popup.setLayer(ui::Layer::Toasts);
    popup.skin = {};
    popup.ignoresInput = true;
    // A toast has no button, so this timer is what ends it, after 1.8 seconds.
    popup.autoHideAfter = ToastSeconds;
    popup.entrance = ui::Entrance::Pop;
    popup.body = b.box("toast")
                     .skin(theme::Pill.filled(theme::Night).bordered(theme::White, 3))
                     .padding(theme::IconSmall, theme::Gap)
                     .at(ui::anchor::Top, ToastTop)
                     .stack([&] { popup.labels = {b.text("tmp_toast", theme::LightBody).center()}; });
}

// A title and a message above the buttons.
void statement(ui::Builder& b, ui::Popup& popup, const ui::Content& foot) {
    ui::Text* message = nullptr;
    const auto frame = b.frame({}, [&] {
        message = dialog::message(b).minSize(0, LeastMessageHeight);
        foot();
    });
    // message is set while frame runs its content, so the list can be filled only afterwards.
    popup.labels = {frame.title, message};
}

void answers(ui::Builder& b, ui::Popup& popup, const ui::ButtonStyle& style, std::string_view refusal) {
    dialog::buttons(b, [&] {
        // The refusing button is made first and so stands first in the row, yet popup.buttons
        // lists it second.
        ui::Button* refuse = dialog::button(b, "btn_close", theme::Plain, refusal);
        popup.buttons = {dialog::button(b, "btn_confirm", style), refuse};
    });
}

void question(ui::Builder& b, ui::Popup& popup) {
    statement(b, popup, [&] { answers(b, popup, theme::Go, "later"); });
}

void notice(ui::Builder& b, ui::Popup& popup) {
    statement(b, popup, [&] { popup.buttons = {dialog::ok(b)}; });
}

// A title, and an icon with an amount, above the buttons.
void withAmount(ui::Builder& b, ui::Popup& popup, const ui::Content& foot) {
    ui::Text* amount = nullptr;
    const auto frame = b.frame({}, [&] {
        b.card().gap(theme::GapLarge).center().row([&] {
            popup.images = {dialog::showcase(b)};
            amount = b.text("tmp_amount", theme::Huge).wrap(2);
        });
        foot();
    });
    popup.labels = {frame.title, amount};
}

void priceQuestion(ui::Builder& b, ui::Popup& popup) {
    withAmount(b, popup, [&] { answers(b, popup, theme::Go, "cancel"); });
}

void noticeWithIcon(ui::Builder& b, ui::Popup& popup) {
    withAmount(b, popup, [&] { popup.buttons = {dialog::ok(b)}; });
}

// Title, picture and message are fixed here, so the popup gets no labels or images to fill.
void askWatchAds(ui::Builder& b, ui::Popup& popup) {
    b.frame({.title = "askAds_title", .color = theme::Orange}, [&] {
        dialog::showcase(b, theme::PaleGold).sprite(UISpriteContainer::Instance->spr_ad);
        dialog::message(b, "askAds_message");
        answers(b, popup, theme::Offer, "later");
    });
    // This has to follow the frame, whose content calls answers and so fills popup.buttons. Index
    // 0 is the confirming button.
    popup.buttons[0]->setKey("watch");
}

void connecting(ui::Builder& b, ui::Popup& popup) {
    // Keeps the popup after it is hidden, so that it can be shown again without a new build.
    popup.destroyWhenHidden = false;
    popup.entrance = ui::Entrance::Pop;
    popup.body = b.panel().padding(theme::IconMedium, theme::IconSmall).at(ui::anchor::Center).center().column([&] {
        b.spinner();
        ui::Text* words = b.label("connecting");
        words->node().add<AutoFadeInAndOut>(nullptr, words, 0.7f, 0.4f);
    });
}

} // namespace

void addMessagePopups(ui::PopupDatabase& popups) {
    popups.add("uiPopup_toast", toast);
    // Two names can share one builder: this one and the next are separate entries with the same
    // layout.
    popups.add("uiPopup_doubleBtn", question);
    popups.add("uiPopup_doubleBtn2", question);
    popups.add("uiPopup_currency_doubleBtn", priceQuestion);
    popups.add("uiPopup_askForDraw", priceQuestion);
    popups.add("uiPopup_notice", notice);
    popups.add("uiPopup_noticeWithIcon", noticeWithIcon);
    popups.add("uiPopup_askWatchAds", askWatchAds);
    popups.add("uiPopup_connecting", connecting);
}

} // namespace haulton
