/*
 * Shows a bubble with a name over a building whose level is 0 or below, and hides it once the
 * level has risen. init, onEnable and the events for unlocking and buying all end in setLook,
 * which builds the widgets when they are first needed. A tap raises an event with the map and the
 * building type.
 */
#include "world/views/build_building_indicator.h"

#include "engine/widgets/builder.h"
#include "ui/ui_sprite_container.h"
#include "world/buildings_controller.h"

namespace haulton {

void BuildBuildingIndicator::build(ui::Builder& b) {
    auto bubble = b.bubble("indicator", [this] { ui_clicked(); }).gap(0);
    bubble->setStyle({theme::Bubble.filled(theme::PaleGold), theme::Ink, false});
    go_root = bubble.with([&] {
        b.image("img_build", IconSize).sprite(UISpriteContainer::Instance->spr_construction).hug();
        tmp_name = b.text("tmp_name", Caption);
    });
}

void BuildBuildingIndicator::init(MapType map, BuildingType type) {
    BuildingIndicator::init(map, type);
    // Where bubbles overlap, those of working buildings matter more.
    node().setSiblingIndex(0);
    setLook();
}

void BuildBuildingIndicator::onEnable() {
    listen(BuildingsController::OnBuildingUnlocked, &BuildBuildingIndicator::setLook);
    listen(BuildingsController::OnBuildingBought, &BuildBuildingIndicator::setLook);
    setLook();
}

// Null data, as in the pool, counts as not for sale.
void BuildBuildingIndicator::setLook() {
    const bool forSale = _buildingData && _buildingData->lv <= 0;
    if (forSale) {
        // Must come first, since build sets go_root and tmp_name.
        ensureBuilt();
        go_root->name = "indicator_" + _buildingData->ID;
        const bool isHouse = BuildingsController::Instance->isBuildingResidential(*_buildingData);
        tmp_name->setKey(isHouse ? "house" : engine::enumName(buildingType));
    }
    // Still null if the site was not for sale so far.
    if (go_root) go_root->setActive(forSale);
}

void BuildBuildingIndicator::ui_clicked() {
    // Letting go after panning the city must not open anything.
    if (wasDragged()) return;
    if (_buildingData->lv > 0)
        engine::log::warning("Wont happen, the building bought already");
    else
        OnClickedBuildBuildingIndicator(mapType, buildingType);
}

} // namespace haulton
