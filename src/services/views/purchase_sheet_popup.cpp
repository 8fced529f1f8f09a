/*
 * Shows a price, lets the player confirm or cancel, and runs the matching callback of the sheet
 * when the popup starts to hide. present fills the view that the popup database holds and then
 * opens it.
 */
#include "services/views/purchase_sheet_popup.h"

#include "ui/popup_ui_controller.h"
#include "ui/views/dialog.h"

namespace haulton {

void PurchaseSheetPopup::present(platform::PurchaseSheet sheet) {
    ui::Popup* popup = ui::PopupDatabase::Instance->get(Name);
    auto& view = *popup->node().get<PurchaseSheetPopup>();
    view.tmp_price->setText(sheet.price);
    // Moved only after the price has been read, because the move may leave the string in the
    // parameter empty.
    view.sheet = std::move(sheet);
    PopupUIController::Instance->uiOpen(popup, true);
    popup->show();
}

void PurchaseSheetPopup::build(ui::Builder& b) {
    b.popup().setLayer(ui::Layer::System);
    // Reads the members when the popup hides, not when it is built, so it runs the callbacks of
    // the sheet presented last.
    b.popup().OnHideStarted.subscribe(this, [this] { engine::run(confirmed ? sheet.confirm : sheet.cancel); });
    b.frame({.title = "sandbox_title", .color = theme::Purple}, [&] {
        b.card().gap(theme::GapLarge).center().row([&] {
            dialog::showcase(b).icon("🛒");
            b.box().gap(0).left().column([&] {
                b.label("sandbox_price", theme::Hint);
                tmp_price = b.text("tmp_price", theme::Huge);
            });
        });
        b.well(theme::PaleGreen).padding(theme::Margin).gap(theme::GapTiny).column([&] {
            b.label("sandbox_free", theme::Title.colored(theme::GreenLip));
            b.label("sandbox_explained", theme::Caption).wrap();
        });
        dialog::buttons(b, [&] {
            dialog::button(b, "btn_close", theme::Plain, "cancel")->onClick([this] { answer(false); });
            dialog::button(b, "btn_confirm", theme::Go, "confirm")->onClick([this] { answer(true); });
        });
    });
}

void PurchaseSheetPopup::answer(bool buy) {
    // Set before hide, because the hide handler reads it to choose the callback.
    confirmed = buy;
    node().get<ui::Popup>()->hide();
}

} // namespace haulton
