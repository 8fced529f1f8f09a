/*
 * Lays out the popups that show a reward or the chances of a draw, and registers each layout under
 * the name that opens it. A layout builds its widgets and leaves pointers to them in the popup's
 * lists of images, labels and buttons. Whoever fills the popup later finds them by index, so the
 * order of insertion must not change by accident. The reward layouts share one frame with the
 * prize, the amount and OK, while the two odds layouts differ in their title alone.
 */
#include "ui/popup_extend_event.h"
#include "ui/views/dialog.h"
#include "ui/views/levelup_popup_ui_controller.h"
#include "ui/views/shell_popups.h"

namespace haulton {
namespace {

constexpr int Ranks = 4;

// Lists the icon, the amount and OK; gives the title.
ui::Text* reward(ui::Builder& b, ui::Popup& popup, std::string_view title, const ui::Content& above = {}) {
    return b
        .frame({.title = title, .color = theme::Orange},
               [&] {
                   engine::run(above);
                   // The extra content has run by now and may have listed images of its own.
                   // Inserting at the front keeps the prize at index 0, so in the vehicle gift the
                   // car is image 1.
                   popup.images.insert(popup.images.begin(), dialog::prize(b));
                   // This replaces the list, so a label that the extra content had put there would
                   // be lost.
                   popup.labels = {b.text("tmp_amount", theme::Huge).center()};
                   popup.buttons = {dialog::ok(b, "collect")};
               })
        .title;
}

void getCurrency(ui::Builder& b, ui::Popup& popup) {
    ui::Text* title = reward(b, popup, {});
    // Here the title is filled in later like a label: it becomes label 0 and the amount moves to
    // 1.
    popup.labels.insert(popup.labels.begin(), title);
}

void vehicleGift(ui::Builder& b, ui::Popup& popup) {
    reward(b, popup, "gift", [&] {
        b.box().center().row([&] {
            popup.images = {b.image("img_car")};
            b.label("giftTruck_brought");
        });
    });
}

void fragmentResult(ui::Builder& b, ui::Popup& popup) {
    reward(b, popup, "fragmentResult_title");
}

// A line for each rank, with its chance as the label of that index.
void odds(ui::Builder& b, ui::Popup& popup, std::string_view title) {
    popup.node().add<PopupExtendEvent>(true);
    // The handler keeps a reference, so the popup must outlive its frame.
    b.frame({.title = title, .onClose = [&popup] { popup.hide(); }}, [&] {
        b.box().gap(theme::IconSmall).padding(theme::Gap, 0).row([&] {
            popup.images = {b.image("img_box", theme::IconHuge + theme::IconSmall)};
            b.box().gap(theme::GapSmall).grow().column([&] {
                for (int rank = 0; rank < Ranks; ++rank)
                    b.card().padding(theme::Margin, 16).row([&] {
                        b.chip("tmp_rank").width(theme::IconMedium + theme::GapSmall)->setRank(rank);
                        // Appended, not assigned: label and rank share an index only if the list
                        // is empty when the layout starts.
                        popup.labels.push_back(b.text("tmp_chance", theme::Number).grow().right());
                    });
            });
        });
    });
}

} // namespace

void addRewardPopups(ui::PopupDatabase& popups) {
    popups.add("uiPopup_getCurrency", getCurrency);
    popups.add("popupUI_getVehicleGift", vehicleGift);
    popups.add("uiPopup_fragmentResult", fragmentResult);
    popups.add("uiPopup_drawVehicleInfo", [](ui::Builder& b, ui::Popup& popup) { odds(b, popup, "odds_trucks"); });
    popups.add("uiPopup_drawFragmentInfo", [](ui::Builder& b, ui::Popup& popup) { odds(b, popup, "odds_parts"); });
    popups.add<LevelupPopupUIController>("uiPopup_levelup");
}

} // namespace haulton
