/*
 * Shows or hides a car's load together with an icon plate that lives in a separate container, so
 * the plate has to be switched along with the car.
 */
#include "missions/views/event_mission_cargo.h"

#include "engine/widgets/builder.h"
#include "world/views/over_city.h"

namespace haulton {
namespace {

constexpr float IconHeight = 2.9f;

} // namespace

void EventMissionCargo::enable(bool on, const engine::Sprite& goodsTexture) {
    // Built on the first call with an icon; later calls only change the picture.
    if (goodsTexture && !plate) {
        ui::Builder b(*container.get<ui::Widget>());
        auto disc = b.box("cargo").skin({theme::Ivory, theme::Round}).padding(theme::GapTiny).hidden();
        disc.at(ui::anchor::TopLeft, ui::anchor::Center).stack([&] {
            goodsIndicator = b.image("img_goods", theme::IconTiny);
        });
        disc->ignoresInput = true;
        pinOver(*disc, node(), IconHeight);
        plate = &disc->node();
    }
    if (goodsTexture) goodsIndicator->setSprite(goodsTexture);
    setActive(on);
    // Asks for the state with all parents included, so a loaded car on a hidden train shows no
    // plate.
    if (plate) plate->setActive(node().isActive());
}

void EventMissionCargo::onEnable() {
    if (plate) plate->setActive(true);
}

void EventMissionCargo::onDisable() {
    if (plate) plate->setActive(false);
}

} // namespace haulton
