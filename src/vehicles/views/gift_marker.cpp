/*
 * Keeps a bubble pinned above a truck, building it when first enabled and only switching it on and
 * off after that. The bubble lives in the shared indicator container and not under this node, so
 * onEnable() and onDisable() have to pass the node's state on to it.
 */
#include "vehicles/views/gift_marker.h"

#include "core/effects/motions.h"
#include "engine/scene/engine.h"
#include "engine/widgets/builder.h"
#include "engine/world3d/selectable.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicles_controller.h"
#include "world/views/over_city.h"

namespace haulton {
namespace {

constexpr float Height = 1.7f;

} // namespace

void GiftMarker::onEnable() {
    if (!bubble) build();
    bubble->setActive(true);
}

void GiftMarker::onDisable() {
    if (bubble) bubble->setActive(false);
}

void GiftMarker::build() {
    // The container is made by VehicleIndicator::addPool(), which must have run before a marker is
    // first enabled.
    ui::Builder b(*VehiclesController::Instance->container_indicators->get<ui::Widget>());
    auto plate = b.bubble("giftMarker", [this] { selectTruck(); }).skin(theme::Bubble.filled(theme::Gold));
    plate.at(ui::anchor::TopLeft, ui::anchor::Bottom).row([&] {
        b.icon("🎁");
        if (ad) b.image("img_ad", theme::IconSmall).sprite(UISpriteContainer::Instance->spr_ad);
    });
    plate.gap(theme::GapTiny);
    pinOver(*plate, node(), Height);
    bubble = &plate->node();
    bubble->add<AutoScalePingPong>(AutoScalePingPong::Settings{.duration = 0.5f, .scaleSize = engine::Vec3(1.15f)});
}

// A tap on the bubble is one on the truck, which would else go to what is behind the bubble.
void GiftMarker::selectTruck() {
    // The search goes up from this node, so a marker without a Selectable above it ignores taps.
    if (auto* truck = node().getInParents<engine::Selectable>())
        engine::Selectable::OnSelectGlobal(*truck, engine::input().cursor);
}

} // namespace haulton
