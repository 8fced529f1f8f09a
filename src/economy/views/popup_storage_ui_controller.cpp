/*
 * Lays out the popup of a stored good and registers its picture, amount text and buttons in the
 * lists of the generic popup. The title and the redirect list are kept in public fields instead.
 * Once the popup has hidden, the storage page is told, so that its tiles take clicks again.
 */
#include "economy/views/popup_storage_ui_controller.h"

#include "economy/views/storage_ui_controller.h"
#include "ui/popup_extend_event.h"
#include "ui/views/dialog.h"

namespace haulton {

void PopupStorageUIController::build(ui::Builder& b) {
    ui::Popup& popup = b.popup();
    const auto frame = dialog::closable(b, {}, [&] {
        b.card().gap(theme::GapLarge).row([&] {
            popup.images = {dialog::showcase(b)};
            b.box().gap(0).grow().left().column([&] {
                b.label("redirect_stock", theme::Hint);
                popup.labels = {b.text("tmp_owned", theme::Huge)};
            });
            b.box().gap(theme::GapSmall).column([&] {
                popup.buttons = {b.button("btn_deleteOne", theme::Danger).key("discardOne"),
                                 b.button("btn_deleteTen", theme::Danger).key("discardTen")};
            });
        });
        t_redirectList = b.part<RedirectList>("redirects");
    });
    tmp_title = frame.title;
    // Close comes last, which makes the order delete one, delete ten, close. The assignment in the
    // layout replaces the whole list, so an entry pushed before it would be lost.
    popup.buttons.push_back(frame.close);
    popup.OnHidden.subscribe(this, &PopupStorageUIController::takeEvent_popupClosed);
    node().add<PopupExtendEvent>(true);
}

void PopupStorageUIController::takeEvent_popupClosed() {
    StorageUIController::Instance->popupClosed();
}

} // namespace haulton
