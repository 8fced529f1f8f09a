/*
 * Builds a list of actions that each open a popup with sample arguments, so a caller can loop over
 * them, opening, inspecting and closing one at a time. The actions hold copies of the controller
 * pointer and the sample values, so the list stays usable after the function returns. The
 * controllers must exist when the list is built and still be the same ones when an action runs.
 */
#pragma once

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "features/frag_purchase_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/prices.h"
#include "vehicles/vehicle_draw_controller.h"

// A way to open each popup that the shell lays out itself.
inline std::vector<engine::Action> popupSamples() {
    using namespace haulton;
    auto* p = PopupUIController::Instance;
    const auto keys = UISpriteContainer::Instance->spr_keys;
    std::vector<engine::Action> samples{
        [=] { p->showPopupDoubleBtn("quitGame", "areYouSure", "yes", "no", [] {}); },
        [=] { p->showPopupDoubleBtn2("notice", "saveFailed", "ok", [] {}); },
        [=] {
            showNotEnough({CurrencyType::Coin, 123456});
        },
        [=] { p->showPopupAskForDraw("draw", keys, "100", "draw", [] {}); },
        [=] { p->showPopupNotice("warning", "saveRestored"); },
        [=] { p->showPopupNoticeWithIcon("notEnough", "12", keys); },
        [=] { p->showPopupAskForAds([] {}); },
        [=] { p->showPopupGetCurrency("success", "2500", CurrencyType::Diamond, nullptr, nullptr, [] {}); },
        [=] { p->showPopupGetVehicleReward(true, {}, ProductType::Bread, 7); },
        [=] { p->showPopupFragmentResult("f_vehicle_up_sr", 40, nullptr, nullptr, {}, {}); },
        [=] { p->showPopupDrawVehicleInfo(*VehicleDrawController::Instance->getAllProfiles().front()); },
        [=] { p->showPopupDrawFragmentInfo(FragPurchaseController::Instance->getAllProfiles().front()); },
        [=] { p->showPopupRedirectProduct(ProductType::Wheat, {}); },
        [=] { p->showPopupRedirectProduct(ProductType::Burger, {}); },
        [=] { p->showPopupRedirectCurrency(CurrencyType::Ticket, {}); },
        [=] {
            p->showPopupStorageInfo(*ProductsController::Instance->getProductProfile(ProductType::Flour), {}, {}, {},
                                    {});
        },
        [=] { p->showPopupStorageRedirect({}); },
        [=] { p->showPopupAskForUpgradeManufactory(ManufactureType::Mill_1, {}); },
        [=] { p->showPopupAskForUpgradeStorage({}); },
    };
    // Adds a level-up popup for each entry above level 1, so the length of the list follows the
    // game data: entries for levels 1, 2 and 5 add two samples. The action copies unlock, so it
    // does not depend on the loop variable.
    for (const auto& [lv, unlock] : GameController::Instance->getLvUnlockMap())
        if (lv > 1) samples.push_back([=] { p->showPopupLevelUp(unlock); });
    return samples;
}
