/*
 * Runs the session side of the game hub: start-up, the per-frame checks, pausing, quitting,
 * volumes and the one-time upgrade announcement. onCreate prepares levels, save and delegates
 * before it shows the map for the player's level. Other controllers reach the hub through
 * callbacks installed by handOutDelegates, while events from them arrive through the listeners of
 * onEnable. Banked experience, missions and purchases wait for onStart. Lasting state is split
 * between the game save, the counter record and the engine preferences.
 */
#include "core/game_controller.h"

#include "core/game_save.h"
#include "core/input_controller.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "engine/save/preferences.h"
#include "features/achievement_controller.h"
#include "features/daily_rewards_controller.h"
#include "features/shop_controller.h"
#include "missions/building_missions_controller.h"
#include "services/analytics_controller.h"
#include "services/app_audio_controller.h"
#include "services/iap_controller.h"
#include "services/rating_controller.h"
#include "services/remote_config_controller.h"
#include "tutorial/tutorial_controller.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

// A building upgrade asks for this many different goods.
constexpr std::size_t ProductsForAnUpgrade = 3;

} // namespace

void GameController::onCreate() {
    init();
    MapsController::Instance->showLevel(playerLv());
    removeNotifications();
    openResolveDeepLink();
}

// The levels are set up first, because a first session claims the unlocks of the starting level at
// once. The session count goes up before the save, so that the next start does not pass for a
// first one and claim them again.
void GameController::init() {
    initLevels();
    GameData& game = *GameSave::CurrentGameData;
    if (game.sessions == 0) {
        AnalyticsController::Instance->logEvent("tutorial_start");
        claimLevelUnlocks(playerLv());
    }
    RemoteConfigController::Instance->init();
    handOutDelegates();
    ++game.sessions;
    GameSave::SaveCore(true, false);
    AnalyticsController::Instance->logEvent("game_start");
}

// The callbacks hold this object and read its state when they are called, so a level gained later
// counts without installing them again. Daily rewards, for example, are refused at level 1 and
// allowed from level 2.
void GameController::handOutDelegates() {
    const auto pay = std::bind_front(&GameController::addCurrency, this);
    InputController::Instance->setInputAction(std::bind_front(&GameController::handleTouch, this));
    ShopController::Instance->checkEnoughCurrency = [this](int price, CurrencyType type) {
        return hasEnoughCurrency(price, type);
    };
    ShopController::Instance->addCurrency = pay;
    RatingController::Instance->setShowChecker([this] { return playerLv() >= ratingMinLv; });
    initCodes();
    DailyRewardsController::Instance->canHaveRewards = [this] { return playerLv() > 1; };
    AchievementController::Instance->init(std::bind_front(&GameController::claimAchievementRewardsItems, this), pay);
}

void GameController::onEnable() {
    listenToCity();
    listenToCodes();
    listen(TutorialController::OnStartSaveStepDone, &GameController::OnStartSaveStepDone);
    listen(ManufactureController::OnManufactureUnlocked, &GameController::checkEnoughUpgradeBuildingRes);
    listen(BuildingsController::OnBuildingBought, &GameController::checkEnoughUpgradeBuildingRes);
    listen(IAPController::OnPurchaseSuccess, &GameController::onPurchaseSuccess);
    listen(IAPController::OnPurchaseFail, &GameController::onPurchaseFail);
}

void GameController::onStart() {
    resolveAccExp();
    BuildingMissionsController::Instance->generateMissions();
    // From the next frame on, when the screens that show a purchase are listening too.
    IAPController::Instance->startDelivering();
}

void GameController::update() {
    checkBackKey();
    checkPinch();
    checkDeepLinkResolveTimeout();
}

void GameController::onPause(bool paused) {
    if (paused)
        setNotifications();
    else
        removeNotifications();
}

// Clears first, as a pause just before quitting may already have set the notifications.
void GameController::onQuit() {
    removeNotifications();
    setNotifications();
}

void GameController::OnStartSaveStepDone() {
    engine::log::info("Tutorial start-save step done, resolve deep link");
    openResolveDeepLink();
}

// The record is loaded on the first call and shared by all later ones, so callers change the same
// counters through the reference. The type needs its haulton:: prefix because the method of the
// same name hides it inside the class.
haulton::GameCountData& GameController::GameCountData() {
    static engine::RunLocal<haulton::GameCountData> counters;
    if (!counters.exists()) *counters = GameSave::LoadOrCreate(haulton::GameCountData{});
    return *counters;
}

// Full volume until the player has stored a choice.
float GameController::bgm() const {
    return engine::preferences().getFloat("BGM", 1);
}

void GameController::setBgm(float volume) {
    engine::preferences().setFloat("BGM", volume);
}

float GameController::sfx() const {
    return engine::preferences().getFloat("SFX", 1);
}

void GameController::setSfx(float volume) {
    engine::preferences().setFloat("SFX", volume);
}

void GameController::playBgm() {
    AppAudioController::playBGM("inGame");
}

bool GameController::isEnoughProductsForBuildingUpgrade() const {
    return ProductsController::Instance->getMissionableProductsUnlocked().size() >= ProductsForAnUpgrade;
}

// True until the announcement has been made.
bool GameController::checkEnoughProductsToUpgradeBuildingsFlag() const {
    return engine::preferences().getInt("cepFlag", 1) == 1;
}

// Called after each recipe unlocked and each building bought, but announces only once. With two
// missionable products it returns and leaves the flag at 1; the third lets the event through, and
// the stored 0 then ends every later call at the first test, across restarts too.
void GameController::checkEnoughUpgradeBuildingRes() {
    if (!checkEnoughProductsToUpgradeBuildingsFlag() || !isEnoughProductsForBuildingUpgrade()) return;
    OnEnoughProductsToUpgradeBuildings();
    engine::preferences().setInt("cepFlag", 0);
}

} // namespace haulton
