/*
 * Fills and runs the popup that follows a finished upgrade. build has to come first, since
 * updateInfo writes through the pointers it stores; updateInfo then sets the texts, picks the
 * reward by the building's category and keeps the action for closing. celebrate plays when showing
 * starts, and the button leads through ui_clicked to closeDialog, which runs that action and then
 * raises OnBuildingUpgradedClosed.
 */
#include "world/views/popup_building_upgrade_controller.h"

#include "economy/products_controller.h"
#include "engine/scene/tween.h"
#include "services/app_audio_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"
#include "world/buildings_controller.h"

namespace haulton {

void PopupBuildingUpgradeController::build(ui::Builder& b) {
    b.frame({.title = "buildingUpgraded", .color = theme::Green}, [&] {
        b.row([&] {
             tmp_building = b.text("tmp_building");
             tmp_level = b.chip("tmp_level", theme::Blue);
         }).center();
        img_unlockProduct = dialog::prize(b);
        rt_upgradeReward = b.box("reward").padding(theme::GapSmall).center().column([&] {
            // The reward rows start hidden, and a call of updateInfo turns on one at most.
            go_population = b.label("upgrade_addPopulation").hidden();
            go_speedup = b.label("upgrade_speedup").hidden();
            go_newManufacture = b.box().hidden().gap(0).column([&] {
                b.label("upgrade_newRecipe", theme::Hint);
                localize_productName = b.text("tmp_productName");
            });
        });
        uibtn = dialog::ok(b);
    });
    uibtn->onClick([this] { ui_clicked(); });
    b.popup().OnShowStarted.subscribe(this, &PopupBuildingUpgradeController::celebrate);
}

void PopupBuildingUpgradeController::updateInfo(const BuildingUpgrade& upgrade, const BuildingData& data,
                                                engine::Action action) {
    closeAction = std::move(action);
    readyClose = false;
    tmp_building->setKey(engine::enumName(data.bulidingType));
    tmp_level->text->setKey("lv", std::to_string(upgrade.lv));

    const auto show = [this](engine::Node& row, const engine::Sprite& icon) {
        row.setActive(true);
        img_unlockProduct->setSprite(icon);
    };
    switch (BuildingsController::Instance->getFunctionCategory(data.mapType, data.bulidingType)) {
    case BulidingFunctionCategory::Residential:
        return show(*go_population, UISpriteContainer::Instance->spr_population);
    case BulidingFunctionCategory::RawResource:
        return show(*go_speedup, UISpriteContainer::Instance->spr_transportSpeed);
    case BulidingFunctionCategory::EndSellingPoint: {
        const ProductProfile* recipe = ProductsController::Instance->getProductProfile(upgrade.manufacture);
        // Building name and level are already set here, so without a profile only the reward row
        // and its icon are left out.
        if (!recipe) return engine::log::warning("Null Product Profile: {0}", data.bulidingType);
        localize_productName->setKey(engine::enumName(recipe->type));
        return show(*go_newManufacture, recipe->icon);
    }
    default: return;
    }
}

void PopupBuildingUpgradeController::celebrate() {
    AppAudioController::playSFX("upgrade_manufactory");
    engine::tweenScale(*this, *rt_upgradeReward, engine::Vec3(1.3f), 1).ease(engine::Ease::OutSine);
}

void PopupBuildingUpgradeController::ui_clicked() {
    // exchange returns the old value: the first click gets false and goes on, later ones get true
    // and stop. The button therefore cannot run the action twice until updateInfo resets the flag.
    if (std::exchange(readyClose, true)) return;
    closeDialog();
    uibtn->setEnabled(false);
}

void PopupBuildingUpgradeController::closeDialog() {
    if (!closeAction) return;
    engine::run(closeAction);
    // Comes after the action, so listeners are told once it has been started.
    OnBuildingUpgradedClosed();
}

} // namespace haulton
