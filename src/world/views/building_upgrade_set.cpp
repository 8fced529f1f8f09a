/*
 * Draws the card for one building upgrade and carries out what its buttons ask. updateInfo picks a
 * state, locked or open, and the state decides which parts are seen, so build must have run before
 * it. The tap handlers first pass beginAction, which lets one action through at a time until
 * _isBusying is cleared. An upgrade that went through leads over a popup to the new product or to
 * a redrawn card, while a refresh of the goods waits for an event from BuildingsController.
 */
#include "world/views/building_upgrade_set.h"

#include "core/game_controller.h"
#include "economy/products_controller.h"
#include "missions/views/mission_page_ui_controller.h"
#include "services/app_audio_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/ad_lock.h"
#include "world/buildings_controller.h"
#include "world/views/building_upgrade_requirement.h"

namespace haulton {
namespace {

namespace log = engine::log;
using enum BuildingUpgradeSetMissionState;

BuildingsController& buildings() {
    return *BuildingsController::Instance;
}

} // namespace

// The open part and both locked notes are all built here; updateBtnSet later shows those that fit
// the state.
void BuildingUpgradeSet::build(ui::Builder& b) {
    card = b.card("upgrade").column([&] {
        b.row([&] {
            tmp_upgradeLv = b.chip("tmp_upgradeLv");
            go_unlockItem = b.amount("tmp_info", theme::Body);
            b.spacer();
            go_lockedSet = b.box().gap(theme::GapSmall).width(theme::CardWide - theme::Gap).row([&] {
                localize_lockedMsg = b.text("tmp_lockedMsg", theme::Hint).wrap().right().grow();
                b.image("img_lock", theme::IconTiny).sprite(UISpriteContainer::Instance->spr_lock);
            });
            go_lockedByPlayerLv = b.label("upgrade_comingSoon", theme::Hint);
        });
        go_unlockedSet = b.box().gap(theme::GapSmall).column([&] { buildRequirements(b); });
    });
}

void BuildingUpgradeSet::buildRequirements(ui::Builder& b) {
    b.grid(4, [&] {
        for (auto& slot : list_buildingUpgradeRequirements_product)
            slot = b.part<BuildingUpgradeRequirement>("product");
        buildingUpgradeRequirements_ticket = b.part<BuildingUpgradeRequirement>("currency");
    });
    b.label("upgrade_slotsHint", theme::Small);
    b.grid(2, [&] {
        btn_instantFinish = b.button("btn_instantFinish", theme::Primary, [this] { ui_clicked_instantFinish(); })
                                .key("finishNow")
                                .costly()
                                .with([&] {
                                    tmp_instantFinishPrice = b.amount("tmp_instantFinishPrice", theme::LightBody)
                                                                 .sprite(UISpriteContainer::Instance->spr_diamonds)
                                                                 ->text;
                                });
        go_missionCompleteBtn = b.button("btn_upgrade", theme::Go, [this] { ui_clicked_complete(); })
                                    .sprite(UISpriteContainer::Instance->spr_construction)
                                    .key("upgrade");
        go_missionRefreshBtn = b.button("btn_refresh", theme::Offer, [this] { ui_clicked_refresh(); })
                                   .sprite(UISpriteContainer::Instance->spr_ad)
                                   .key("upgrade_otherGoods");
    });
}

// These events name a building and not a card, so both handlers ask takeRefresh whether the result
// is meant for this one.
void BuildingUpgradeSet::onEnable() {
    listen(BuildingsController::OnRefreshUpgradeMissionSucceeded, &BuildingUpgradeSet::onRefreshSucceeded);
    listen(BuildingsController::OnRefreshUpgradeMissionFailed, &BuildingUpgradeSet::onRefreshFailed);
}

// Also the way to unlock the card after an action, as it clears both flags. It keeps a copy of
// upgrade but only the address of data, which must therefore stay in place while the card shows
// it.
void BuildingUpgradeSet::updateInfo(const BuildingUpgrade& upgrade, const BuildingData& data) {
    _isRefresh = _isBusying = false;
    _currentData = &data;
    _currentUpgrade = upgrade;
    tmp_upgradeLv->text->setKey("lv", std::to_string(upgrade.lv));

    // Comes before whyLocked, which would otherwise ask for a level beyond the highest one.
    if (upgrade.playerLv > GameController::Instance->maxPlayerLv()) {
        _currentMissionState = LockedByPlayerLv;
    } else if (const char* reason = whyLocked()) {
        _currentMissionState = Locked;
        localize_lockedMsg->setKey(reason, std::to_string(upgrade.playerLv));
    } else {
        updateRequirements();
    }
    updateBtnSet();
    updateRewardLine();
}

// Gives the text key of the first reason that applies, or null when the upgrade is open. The
// player's level comes first, then the order of the levels, then whether a mission can be made up
// at all.
const char* BuildingUpgradeSet::whyLocked() const {
    const GameController& hub = *GameController::Instance;
    if (hub.playerLv() < _currentUpgrade.playerLv) return "levelNeeded";
    const MapType map = _currentData->mapType;
    const BuildingType building = _currentData->bulidingType;
    // Only the very next level can be open: a building at level 2 offers 3, and the card for 4
    // stays locked.
    if (!buildings().isBuildingUpgradeable(map, building) || _currentUpgrade.lv != _currentData->lv + 1)
        return hub.isEnoughProductsForBuildingUpgrade() ? "unlockPreviousLevel" : "need3Rss";
    // Filled by the test, but only its verdict matters here.
    BuildingsController::Products bestGoods;
    return buildings().isUpgradeMissionValueSmokeTestPassed(map, building, bestGoods) ? nullptr
                                                                                      : "unlockMoreStorageOrProduct";
}

void BuildingUpgradeSet::updateRequirements() {
    const MapType map = _currentData->mapType;
    const BuildingType building = _currentData->bulidingType;
    // The mission has to be there before its goods, currency and price are read below.
    buildings().generateUpgradeMission(map, building, false);
    const auto goods = buildings().getUpgradeReqs(map, building);
    // The index moves on only when a good is placed. With two goods the first two slots are filled
    // and each one after them is emptied, so that nothing stays from an earlier upgrade.
    for (std::size_t index = 0; BuildingUpgradeRequirement * slot : list_buildingUpgradeRequirements_product) {
        if (index < goods.size())
            slot->updateInfo(goods[index++]);
        else
            slot->noItem();
    }
    if (const auto currency = buildings().getCurrencyToUpgrade(map, building))
        buildingUpgradeRequirements_ticket->updateInfo(*currency);
    else
        buildingUpgradeRequirements_ticket->noItem();
    _currentMissionState = buildings().isUpgradeReadyToBeCompleted(map, building) ? ReadyComplete : NotReadyComplete;
    tmp_instantFinishPrice->setText(std::to_string(buildings().getCurrencyToInstantUpgrade(map, building)));
    btn_instantFinish->setRefusing(!buildings().hasEnoughCurrencyToInstantUpgrade(map, building));
}

// The buttons to upgrade and to refresh exclude each other: the goods can be changed only while
// they are not all there. The button to finish at once has no line here, because it shows in both
// open states and is hidden along with go_unlockedSet.
void BuildingUpgradeSet::updateBtnSet() {
    const bool isOpen = _currentMissionState == ReadyComplete || _currentMissionState == NotReadyComplete;
    card->skin.fill = isOpen ? theme::White : theme::Ivory;
    tmp_upgradeLv->skin.fill = isOpen ? theme::Blue : theme::GreyLip;
    go_unlockedSet->setActive(isOpen);
    go_lockedSet->setActive(_currentMissionState == Locked);
    go_lockedByPlayerLv->setActive(_currentMissionState == LockedByPlayerLv);
    go_unlockItem->setActive(_currentMissionState != LockedByPlayerLv);
    go_missionCompleteBtn->setActive(_currentMissionState == ReadyComplete);
    go_missionRefreshBtn->setActive(_currentMissionState == NotReadyComplete);
}

// What the upgrade brings: more population for a home, faster transport for a building that is no
// end selling point, and otherwise a new recipe, which needs a product profile for its icon.
void BuildingUpgradeSet::updateRewardLine() {
    const auto show = [this](const engine::Sprite& icon, std::string_view key) {
        go_unlockItem->icon->setSprite(icon);
        go_unlockItem->text->setKey(key);
    };
    if (buildings().isBuildingResidential(*_currentData))
        show(UISpriteContainer::Instance->spr_population, "upgrade_addPopulation");
    else if (!buildings().isBuildingEndSellingPoint(*_currentData))
        show(UISpriteContainer::Instance->spr_transportSpeed, "upgrade_speedup");
    else if (const ProductProfile* recipe =
                 ProductsController::Instance->getProductProfile(_currentUpgrade.manufacture))
        show(recipe->icon, engine::enumName(recipe->type));
    else
        log::warning("Null Product Profile: {0}", _currentData->bulidingType);
}

// The exchange comes last, so a tap that is refused for another reason does not set the flag. A
// second tap finds it already true and is turned away. Whoever gets true must see to it that the
// flag is cleared again.
bool BuildingUpgradeSet::beginAction() {
    return _currentData && go_unlockedSet->isActiveSelf() && !std::exchange(_isBusying, true);
}

void BuildingUpgradeSet::ui_clicked_complete() {
    if (!beginAction()) return;
    // Asked again, because the stock may have changed since the card was drawn.
    if (buildings().isUpgradeReadyToBeCompleted(_currentData->mapType, _currentData->bulidingType))
        return upgradeBuilding(false);
    log::info("Won't happen, Can't Complete, but clicked complete missions");
    // Draws the card as things stand now, and clears _isBusying.
    updateInfo(_currentUpgrade, *_currentData);
}

void BuildingUpgradeSet::ui_clicked_instantFinish() {
    if (!beginAction()) return;
    const MapType map = _currentData->mapType;
    const BuildingType building = _currentData->bulidingType;
    if (buildings().hasEnoughCurrencyToInstantUpgrade(map, building)) return upgradeBuilding(true);
    AppAudioController::playSFX("warning");
    MissionPageUIController::Instance->redirectToShopDiamond(buildings().getCurrencyToInstantUpgrade(map, building));
    // No updateInfo follows on this path, so the flag is cleared by hand.
    _isBusying = false;
}

void BuildingUpgradeSet::ui_clicked_refresh() {
    if (!beginAction()) return;
    // Marks this card as the one that waits for a result. If the ad's lock ends while the mark
    // still stands, taps are allowed again, yet a late result is still accepted. If the result
    // came first, the mark is gone and _isBusying is left as it is.
    _isRefresh = true;
    const auto ask = [this] { buildings().refreshUpgradeMission(_currentData->mapType, _currentData->bulidingType); };
    // An ad that is closed early reports nothing, though its reward may still follow.
    lockDuringAd(*card, ask, [this] { _isBusying = _isBusying && !_isRefresh; });
}

// The exchange runs only once the building matches, so a result for another building does not use
// up the mark. A second result for the same request finds it false and is dropped.
bool BuildingUpgradeSet::takeRefresh(MapType map, BuildingType building) {
    return _currentData && _currentData == buildings().getBuildingData(map, building) &&
           std::exchange(_isRefresh, false);
}

// _isBusying is left alone here; updateInfo clears it when the routine redraws the card.
void BuildingUpgradeSet::onRefreshSucceeded(MapType map, BuildingType building) {
    if (takeRefresh(map, building)) startRoutine(refreshUpgrade(false));
}

void BuildingUpgradeSet::onRefreshFailed(MapType map, BuildingType building) {
    if (!takeRefresh(map, building)) return;
    _isBusying = false;
    PopupUIController::Instance->showPopupNotice("warning2", "upgradeBuilding_refreshFail");
}

void BuildingUpgradeSet::upgradeBuilding(bool instantFinsih) {
    const BuildingData& data = *_currentData;
    // A copy, since the popup's callback needs this upgrade later, when _currentUpgrade may hold
    // another.
    const BuildingUpgrade upgrade = _currentUpgrade;
    // data refers to the live record, so its level tells whether the upgrade went through: 2
    // before and 3 after is a success, 2 and 2 is not, and then the card is only redrawn.
    const int before = data.lv;
    if (instantFinsih)
        buildings().instantFinishUpgrade(data.mapType, data.bulidingType);
    else
        buildings().upgradeBuilding(data.mapType, data.bulidingType, true);
    if (data.lv == before) return updateInfo(upgrade, data);
    PopupUIController::Instance->showPopupBuildingUpgraded(
        upgrade, data, [this, &data, upgrade] { showedUpgradeVFX(data, upgrade.manufacture); });
}

// Runs from the popup's callback. By then the card may show another building, and in that case it
// is left alone.
void BuildingUpgradeSet::showedUpgradeVFX(const BuildingData& data, ProductType recipe) {
    if (buildings().isBuildingEndSellingPoint(data)) {
        log::info("BP - set unlocked prodcut: {0}", recipe);
        // The callback holds just the recipe and calls a static method, so it does not need this
        // card once the page is closed.
        MissionPageUIController::Instance->closeMissionPageByUpgradedBuilding(
            [recipe] { showUnlockedProduct(recipe); });
    } else if (_currentData == &data) {
        startRoutine(refreshUpgrade(true));
    }
}

void BuildingUpgradeSet::showUnlockedProduct(ProductType recipe) {
    log::info("BP - show unlocked prodcut: {0}", recipe);
    OnUnlockedNewManufacture(recipe);
}

// Reads _currentData after the wait, so it redraws whatever building the card shows by then.
// refreshList is true after an upgrade and false after a mere change of goods.
engine::Routine BuildingUpgradeSet::refreshUpgrade(bool refreshList) {
    co_await engine::seconds(0.5);
    if (const auto next = buildings().isBuildingUpgradeable(_currentData->mapType, _currentData->bulidingType))
        updateInfo(*next, *_currentData);
    else
        log::warning("May not happen, refresh upgrade mission, then miss the Buildings Upgrade");
    // Raised last, when this card has already moved on to its next level.
    if (refreshList) OnBuildingUpgraded();
}

} // namespace haulton
