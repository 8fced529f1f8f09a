/*
 * Builds the card of a map once and afterwards only switches its parts. updateBtn reads the unlock
 * state and the current map from MapsController and has to be called again when either changes, as
 * nothing here listens for it. Clicks carry the map's type to MapPageUIController, which decides
 * what happens.
 */
#include "world/views/map_page_ui_btn.h"

#include "ui/ui_sprite_container.h"
#include "world/maps_controller.h"
#include "world/views/map_page_ui_controller.h"

namespace haulton {

void MapPageUIBtn::build(ui::Builder& b) {
    // One name serves as text key, as stem of the description key and as end of the sprite name,
    // so a name N needs N, N_about and postcard_N.
    const std::string name = engine::enumName(mapType);
    uiButton = b.card("btn_" + name, [this] { ui_clicked(); }).column([&] {
        b.text("tmp_location", theme::Title).key(name);
        b.well(theme::PaleBlue).grow().stack([&] {
            img_btn = b.image("img_btn", 0).sprite(engine::Sprite::ofModel("postcard_" + name));
        });
        b.label(name + "_about", theme::Hint).wrap(2).height(theme::TapHeight);
        // The three states share one spot. updateBtn shows exactly one of them as long as the
        // current map counts as unlocked.
        b.box().height(theme::ButtonHeight).center().stack([&] {
            go_currentPosition = b.row([&] {
                                      b.icon("📍");
                                      b.label("map_here", theme::Body.colored(theme::Blue));
                                  }).gap(theme::GapTiny);
            go_locked = b.row([&] {
                             b.image("img_lock", theme::IconSmall).sprite(UISpriteContainer::Instance->spr_lock);
                             tmp_unlockBy = b.text("tmp_unlockBy", theme::Body.colored(theme::Muted)).key("unlockByLv");
                         }).gap(theme::GapSmall);
            go_travel =
                b.button("btn_travel", theme::Go, [this] { ui_clicked(); }).key("map_travel").width(theme::ButtonWide);
        });
    });
}

void MapPageUIBtn::updateBtn() {
    const auto& maps = *MapsController::Instance;
    const bool unlocked = maps.isMapUnlocked(mapType), here = maps.currentMap()->type == mapType;
    uiButton->setEnabled(unlocked);
    uiButton->setStyle(here ? theme::SelectedCardButton : theme::CardButton);
    img_btn->greyed = !unlocked;
    tmp_unlockBy->setValue(0, std::to_string(maps.getUnlockedLevel(mapType)));
    go_locked->setActive(!unlocked);
    go_travel->setActive(unlocked && !here);
    go_currentPosition->setActive(here);
}

void MapPageUIBtn::ui_clicked() {
    MapPageUIController::Instance->clicked(mapType);
}

} // namespace haulton
