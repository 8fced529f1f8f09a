/*
 * Makes one card per map, refreshes the cards each time the page starts to show, and turns a click
 * into a map load followed by closing. Clicks count only between the start of showing and the
 * start of hiding.
 */
#include "world/views/map_page_ui_controller.h"

#include "engine/widgets/navigation_graph.h"
#include "ui/page.h"
#include "ui/ui_controller.h"
#include "world/maps_controller.h"
#include "world/views/map_page_ui_btn.h"

namespace haulton {

void MapPageUIController::onCreate() {
    ui::View& view = createPageView(*this, SceneState::Map);
    view.OnShowStarted.subscribe(this, &MapPageUIController::takeEvent_openPage);
    view.OnHideStarted.subscribe(this, &MapPageUIController::takeEvent_closePage);
}

void MapPageUIController::build(ui::Builder& b) {
    b.frame({.size = ui::FrameSize::Full, .title = "map", .onClose = [this] { ui_clicked_close(); }}, [&] {
        b.box().grow().tall().gap(theme::GapLarge).row([&] {
            for (const Map* map : MapsController::Instance->maps())
                list_btn.push_back(b.part<MapPageUIBtn>("map", map->type).width(theme::CardWide).grow());
        });
    });
}

void MapPageUIController::takeEvent_openPage() {
    for (MapPageUIBtn* button : list_btn) button->updateBtn();
    _opened = true;
}

void MapPageUIController::clicked(MapType map) {
    // Drops a second tap while the page is already hiding, and a tutorial call made while it is
    // closed.
    if (!_opened) return;
    const auto& maps = *MapsController::Instance;
    // Locked cards are disabled, so this stops callers that come past the button, such as
    // tutorial_toKansas.
    if (!maps.isMapUnlocked(map)) return engine::log::warning("Error - may not can click");
    if (map == maps.currentMap()->type)
        engine::log::info("same map, close UI");
    else
        UIController::Instance->loadMap(map);
    ui_clicked_close();
}

void MapPageUIController::ui_clicked_close() {
    engine::log::info("UI clicked close");
    ui::sendEvent("event_clickedMapClose");
}

} // namespace haulton
