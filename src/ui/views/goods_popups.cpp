/*
 * Builds the popups about goods, storage and upgrades and registers them by name. Each builder
 * lays out its widgets and then stores the ones to be filled or wired in popup.images,
 * popup.labels and popup.buttons. Those lists are read by position, so their order is a contract
 * with the code that opens the popup.
 */
#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"
#include "ui/views/popup_redirect_ui_controller.h"
#include "ui/views/shell_popups.h"

namespace haulton {
namespace {

void redirectCurrency(ui::Builder& b, ui::Popup& popup) {
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    ui::Button* go = nullptr;
    ui::Text* requiredLevel = nullptr;
    // The title starts empty and is handed over as label 0.
    const auto frame = dialog::closable(b, {}, [&] {
        b.card().gap(theme::GapLarge).row([&] {
            popup.images = {dialog::showcase(b)};
            b.label("redirect_byTrain").wrap().grow();
        });
        b.well().padding(theme::Gap).center().row([&] {
            // Comes after the assignment above, so the showcase icon is image 0 and the lock is
            // image 1.
            popup.images.push_back(b.image("img_lock", theme::IconSmall).sprite(sprites.spr_lock));
            requiredLevel = b.label("unlockByLv");
        });
        go = dialog::button(b, "btn_go", theme::Go, "go").sprite(sprites.spr_trainStation_enable).hug();
    });
    popup.labels = {frame.title, requiredLevel};
    // Close is button 0 here and go is button 1, the reverse of storageRedirect.
    popup.buttons = {frame.close, go};
}

void storageRedirect(ui::Builder& b, ui::Popup& popup) {
    ui::Button* go = nullptr;
    const auto frame = dialog::closable(b, "storageFull_title", [&] {
        b.card().gap(theme::GapLarge).center().row([&] {
            dialog::showcase(b, theme::PaleRed).sprite(UISpriteContainer::Instance->spr_storage);
            // The amount is the only label handed over, since the title and message have fixed
            // keys.
            popup.labels = {b.text("tmp_amount", theme::Huge)};
        });
        dialog::message(b, "storageFull_message");
        go = dialog::button(b, "btn_go", theme::Go).hug();
    });
    popup.buttons = {go, frame.close};
}

// What an upgrade changes: lists the value now and next, and then the two levels.
void comparison(ui::Builder& b, ui::Popup& popup, std::string_view measure) {
    ui::Text *values[2] = {}, *levels[2] = {};
    // Fills slot 0 for the present state or slot 1 for the upgraded one, so both columns share one
    // layout.
    const auto side = [&](int index, engine::Color ground, engine::Color ink) {
        b.well(ground).padding(theme::GapSmall, 16).gap(0).grow().column([&] {
            levels[index] = b.text("tmp_level", theme::Caption).key("lv").center();
            values[index] = b.text("tmp_value", theme::Huge.colored(ink)).center();
            b.label(measure, theme::Hint).center();
        });
    };
    b.card().row([&] {
        popup.images = {b.image("img_icon", theme::IconLarge + theme::GapLarge)};
        side(0, theme::PaleGrey, theme::Ink);
        b.text("tmp_arrow", theme::Title.colored(theme::Muted)).text("→");
        side(1, theme::PaleGreen, theme::GreenLip);
    });
    // Assigns the whole list, so anything a caller adds to the labels has to come after this call.
    popup.labels = {values[0], values[1], levels[0], levels[1]};
}

// Shared shell of the two upgrade popups. The content runs while the frame is being built, so the
// labels and images it stores are in place on return.
ui::Frame upgradeQuestion(ui::Builder& b, ui::Popup& popup, std::string_view title, const ui::Content& content) {
    ui::Button* upgrade = nullptr;
    const auto frame = dialog::closable(b, title, [&] {
        content();
        b.box().center().row([&] {
            b.label("upgradeFor");
            upgrade = dialog::button(b, "btn_upgrade", theme::Go);
        });
    });
    popup.buttons = {upgrade, frame.close};
    return frame;
}

void upgradeManufactory(ui::Builder& b, ui::Popup& popup) {
    const auto frame = upgradeQuestion(b, popup, {}, [&] { comparison(b, popup, "upgrade_slots"); });
    // Puts the title in front, which moves the comparison's labels to 1 through 4.
    popup.labels.insert(popup.labels.begin(), frame.title);
}

void upgradeStorage(ui::Builder& b, ui::Popup& popup) {
    upgradeQuestion(b, popup, "upgrade_warehouse", [&] {
        comparison(b, popup, "capacity");
        b.card().row([&] {
            b.label("upgrade_population").grow();
            // Lands at index 4, behind the two values and two levels; this popup's title has a
            // fixed key and isn't among the labels.
            popup.labels.push_back(
                b.amount("tmp_populationNeeded").sprite(UISpriteContainer::Instance->spr_population)->text);
        });
    });
}

} // namespace

// The names are the keys under which the popups are registered, so they must match those used to
// open them. The first entry is a component type, and the rest are plain builder functions.
void addGoodsPopups(ui::PopupDatabase& popups) {
    popups.add<PopupRedirectUIController>("uiPopup_redirectProduct");
    popups.add("uiPopup_redirectCurrency", redirectCurrency);
    popups.add("uiPopup_storageRedirect", storageRedirect);
    popups.add("uiPopup_askForUpgrade_manufactory", upgradeManufactory);
    popups.add("uiPopup_askForUpgrade_storage", upgradeStorage);
}

} // namespace haulton
