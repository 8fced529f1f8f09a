/*
 * Lists the ways to get a good, one row for each call of add. build must run first, since it makes
 * the column that add appends to and the note that stands there until the first row.
 */
#include "ui/views/redirect_list.h"

#include "ui/ui_sprite_container.h"

namespace haulton {

void RedirectList::build(ui::Builder& b) {
    rows = b.column([&] { go_noSource = b.label("redirect_noSource", theme::Hint).wrap().center(); }).gap(16);
}

// No action is attached to the new button; it is returned so that the caller can do that.
ui::Button& RedirectList::add(const RedirectTarget& target) {
    const UISpriteContainer& sprites = *UISpriteContainer::Instance;
    ui::Builder b(*rows);
    ui::Button* button = nullptr;
    const auto offer = [&](const char* name, const char* how, const std::string& place, const engine::Sprite& icon) {
        b.row([&] {
            b.label(how, theme::Body.colored(theme::Muted)).grow();
            button = b.button(name, theme::Go).width(theme::ButtonWide + theme::IconHuge).key(place).sprite(icon);
        });
    };
    go_noSource->setActive(false);
    // The order decides: a target that asks for an upgrade offers the unlock even if it also names
    // a factory.
    if (target.redirectToUpgrade)
        offer("btn_toUnlock", "redirect_unlock", engine::enumName(target.building), sprites.spr_construction);
    else if (target.manufactureType != ManufactureType::None)
        offer("btn_toFactory", "redirect_make", engine::enumName(target.manufactureType), sprites.spr_manufactoryIcon);
    else
        offer("btn_toSource", "redirect_collect", engine::enumName(target.building), {"🚚"});
    // One of the three branches has run offer, so button is set by now.
    return *button;
}

} // namespace haulton
