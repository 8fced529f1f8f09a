/*
 * Keeps the player's experience and level and hands out what each level unlocks. addExp does the
 * main work: it caps the experience, banks the surplus if asked, recomputes the level, claims the
 * unlocks of each level gained and saves. resolveAccExp sends the bank back through addExp.
 * initLevels has to run first, because the other methods read the tables it fills.
 */
#include "core/game_controller.h"

#include "core/game_save.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "services/analytics_controller.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

namespace haulton {

void GameController::initLevels() {
    playerLvs = engine::document<PlayerLevelsProfile>().playerLevels;
    // The order matters twice: computePlayerLv scans upwards, and getLvExp takes level lv from
    // index lv - 1. The levels must therefore run from 1 without gaps.
    std::ranges::stable_sort(playerLvs, {}, &PlayerLevel::lv);
    for (const LevelUnlock& unlock : engine::document<LevelUnlocksProfile>().levelUnlocks) {
        map_lv_lvUnlock.set(unlock.lv, unlock);
        BuildingsController::Instance->initBuildingUpgrades(unlock.lv, unlock.buildings, unlock.manufactures);
    }
}

int GameController::playerLv() const {
    return GameSave::CurrentGameData->playerLv;
}

int GameController::maxPlayerLv() const {
    const int levelCap = engine::document<LevelUnlocksProfile>().levelCap;
    return levelCap == LevelUnlocksProfile::NoCap ? static_cast<int>(playerLvs.size()) : levelCap;
}

int GameController::exp() const {
    return GameSave::CurrentGameData->exp;
}

int GameController::exp_acc() const {
    return GameSave::CurrentGameData->exp_acc;
}

bool GameController::isPlayerExpMax() const {
    return exp() >= getLvExp(maxPlayerLv());
}

int GameController::getLvExp(int lv) const {
    return playerLvs.at(static_cast<std::size_t>(lv - 1)).expNeeded;
}

// Zero means the table has no further level. The level cap plays no part here.
int GameController::getNextLvExp() const {
    return playerLv() < std::ssize(playerLvs) ? getLvExp(playerLv() + 1) : 0;
}

int GameController::getMaxPopulation(int lv) const {
    return playerLvs.at(static_cast<std::size_t>(lv - 1)).maxPopulation;
}

// With needs of 0, 100 and 250, 120 experience stops at the level 3 row and gives 2; 250 or more
// passes every row and gives the last level, 3.
int GameController::computePlayerLv() const {
    for (const PlayerLevel& row : playerLvs)
        if (row.expNeeded > exp()) return row.lv - 1;
    return playerLvs.back().lv;
}

void GameController::addExp(int amount, bool accumulateCappedExp) {
    GameData& game = *GameSave::CurrentGameData;
    const int oldExp = game.exp;
    // A negative total becomes 0 and an overflowing one stays at the limit. If the cap needs 250,
    // adding 30 to 240 gives 270: the experience stops at 250 and 20 is left for the bank, or is
    // lost when accumulateCappedExp is false.
    const int gained = std::max(0, engine::saturatingAdd(oldExp, amount));
    const int capExp = getLvExp(maxPlayerLv());
    game.exp = std::min(gained, capExp);
    if (accumulateCappedExp && isPlayerExpMax()) addAccExp(gained - capExp);
    if (game.exp != oldExp) OnPlayerExpUp(game.exp);
    engine::log::info("Exp: {0} -> {1}", oldExp, game.exp);

    const int newLv = computePlayerLv();
    // The new level is stored before the loop, so handlers that read playerLv see the final one.
    // From 3 to 5 the loop claims 4 and then 5; if the level falls, it does not run and nothing is
    // taken back.
    const int oldLv = std::exchange(game.playerLv, newLv);
    for (int lv = oldLv + 1; lv <= newLv; ++lv) {
        engine::log::info("Player Level: {0} -> {1}", lv - 1, lv);
        claimLevelUnlocks(lv);
        OnPlayerLvUp(lv);
        AnalyticsController::Instance->logEvent("lv_up", {{"lv", lv}});
    }
    GameSave::SaveCore(true, false);
}

// The bank holds no more than the level after the cap needs, and nothing when there is no such level.
void GameController::addAccExp(int amount) {
    const int cap = maxPlayerLv();
    // If the cap needs 250 and the next level 400, the bank holds at most 150.
    const int room = cap < std::ssize(playerLvs) ? getLvExp(cap + 1) - getLvExp(cap) : 0;
    const int before = exp_acc();
    GameSave::CurrentGameData->exp_acc = std::clamp(engine::saturatingAdd(before, amount), 0, room);
    GameSave::SaveCore(true, false);
    engine::log::info("Acc. Exp: {0} -> {1}", before, exp_acc());
}

void GameController::resolveAccExp() {
    // Emptied before addExp, which may bank a surplus again; otherwise that surplus would be added
    // to the old amount.
    const int banked = std::exchange(GameSave::CurrentGameData->exp_acc, 0);
    engine::log::info("Acc. Exp: {0} -> {1}", banked, 0);
    addExp(banked, true);
    engine::log::info("Resolve Summary of Acc. Exp: {0} -> {1}", banked, exp_acc());
}

// The drivers are left for the caller's next save.
void GameController::claimLevelUnlocks(int lv) {
    const LevelUnlock* unlock = map_lv_lvUnlock.find(lv);
    // A level without an entry only logs an error: the level itself stands, but
    // OnClaimedLevelUnlocks is not raised.
    if (!unlock) return engine::log::error("No unlocks for level {0}", lv);

    for (const BuildingLevel& building : unlock->buildings) BuildingsController::Instance->unlockBuilding(building);
    for (const auto& [type, amount] : unlock->currencies) addCurrency(amount, type);
    MapsController::Instance->unlockMap(unlock->map);
    int& drivers = GameSave::CurrentGameData->drivers;
    drivers = engine::saturatingAdd(drivers, unlock->drivers);
    OnClaimedLevelUnlocks(*unlock);
}

} // namespace haulton
