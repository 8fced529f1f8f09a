/*
 * Builds the popup for one good, with its stock, its lock pill and the list of its sources. build
 * leaves the changing values to others, who reach the widgets through the public fields and the
 * popup's lists.
 */
#include "ui/views/popup_redirect_ui_controller.h"

#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"

namespace haulton {

void PopupRedirectUIController::build(ui::Builder& b) {
    ui::Popup& popup = b.popup();
    const auto frame = dialog::closable(b, {}, [&] {
        b.card().gap(theme::GapLarge).row([&] {
            popup.images = {dialog::showcase(b)};
            b.box().gap(0).grow().left().column([&] {
                b.label("redirect_stock", theme::Hint);
                tmp_info = b.text("tmp_info", theme::Huge);
            });
            auto lock = b.pill("tmp_lockedLevel").sprite(UISpriteContainer::Instance->spr_lock);
            go_lockByLevel = lock;
            tmp_lockedLevel = lock->text;
            // Comes second in images, after the showcase. The assignment above replaces the whole
            // list, so this line must stay below it.
            popup.images.push_back(b.image("img_goodsType", theme::IconSmall).at(ui::anchor::TopRight, theme::Gap));
        });
        t_redirectList = b.part<RedirectList>("redirects");
    });
    tmp_title = frame.title;
    popup.buttons = {frame.close};
}

} // namespace haulton
