/*
 * Keeps a few achievements active at a time and counts events towards their targets. The start, a
 * level-up and a check about once a second lead to startRandomAchievements, which drops the
 * achievements whose cool-down is over and then draws new ones for the free places. The state
 * lives in AchievementSave: one record per achievement, made when first asked for, and a main
 * record that lists the numericIDs of those holding a place. An achievement goes from waiting to
 * in progress, then through a cool-down back to waiting.
 */
#include "features/achievement_controller.h"

#include "core/feature_stores.h"
#include "core/game_controller.h"
#include "core/odds.h"
#include "core/utils.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "services/ad_mediation_controller.h"

namespace haulton {
namespace {

constexpr auto _MainSaveID = "Main";
constexpr auto _SaveIDPrefix = "Ach";
constexpr double DrawEverySeconds = 1;

// The numericIDs of the active achievements.
std::vector<int>& activeList() {
    // The result refers to the stored list itself, so a caller that changes it must save the store
    // afterwards.
    AchievementSave& store = *AchievementSave::Instance;
    if (!store.hasCustomData(_MainSaveID)) {
        store.addCustomSaveData({.ID = _MainSaveID});
        store.save();
    }
    return store.getCustomData(_MainSaveID)->values_int;
}

const AchievementUnitProfile* findProfile(int numericID) {
    return engine::findBy(engine::table<AchievementUnitProfile>(), &AchievementUnitProfile::numericID, numericID);
}

// Small enough for a float to hold exactly.
float newSeed() {
    reseedByFrame();
    // A float holds whole numbers exactly up to 16,777,216, so the seed comes back from the save
    // unchanged.
    return static_cast<float>(engine::random().range(0, 9'999'999));
}

} // namespace

void AchievementController::onCreate() {
    // The map points into the profile table, which therefore has to stay in place while the
    // controller lives.
    for (const auto& profile : engine::table<AchievementUnitProfile>()) profiles.set(profile.ID, &profile);
    if (time_hour_reset <= 0) engine::log::error("time_hour_reset needs to be larger than 0");
    // Saved numbers without a profile go first, because getActiveAchievements would turn them into
    // null pointers that its callers dereference.
    if (std::erase_if(activeList(), [](int numericID) { return !findProfile(numericID); }) > 0)
        AchievementSave::Instance->save();
}

void AchievementController::onEnable() {
    listen(GameController::OnPlayerLvUp, &AchievementController::startRandomAchievements);
    listen(AdMediationController::OnIncentivizedAdCompleted, [this] { batchIncreaseCount("WatchAds"); });
}

void AchievementController::onStart() {
    startRandomAchievements();
}

void AchievementController::update() {
    if (engine::time().unscaledElapsed <= _nextCheckTime) return;
    startRandomAchievements();
    // Counted from now rather than from the last deadline, so a long frame is followed by one
    // check and not by a burst of them.
    _nextCheckTime = engine::time().unscaledElapsed + DrawEverySeconds;
}

// value_int is the count, value_float the seed of the reward, value_bool whether it is in progress
// and value_date the end of its cool-down.
CustomSaveData& AchievementController::record(const std::string& achvID) const {
    AchievementSave& store = *AchievementSave::Instance;
    // The profile is looked up before the store, so an unknown ID throws here and leaves no record
    // behind.
    const std::string ID = fmt::format("{0}_{1}", _SaveIDPrefix, getUnitProfile(achvID).ID);
    if (CustomSaveData* stored = store.getCustomData(ID, false)) return *stored;

    // A tick ago, because a cool-down that ends at this very moment is still running.
    const engine::DateTime justNow = Tembro::Utils::GetLocalDateTime().addTicks(-1);
    CustomSaveData& made = store.addCustomSaveData({.ID = ID, .value_float = newSeed(), .value_date = justNow});
    store.save();
    return made;
}

void AchievementController::startRandomAchievements() {
    // Freed first, so that a place whose cool-down has just ended can be filled in the same call.
    freeRestedPlaces();
    // If maxNumActiveAchvs is lowered below the current number, nobody loses a place; new ones are
    // just not drawn until enough have left.
    const auto hasRoom = [this] { return std::ssize(activeList()) < maxNumActiveAchvs; };
    if (!hasRoom()) return;

    std::vector<std::string> candidates;
    for (const auto& [ID, profile] : profiles)
        if (!isActive(ID) && isWaitingForStart(ID)) candidates.push_back(ID);
    while (!candidates.empty() && hasRoom()) {
        // A copy, since the erase below moves the strings in the vector it was picked from.
        const std::string picked = engine::random().pick(candidates);
        startAchievement(picked);
        // Erased even if startAchievement refused it, so each round shortens the list and the loop
        // must end.
        std::erase(candidates, picked);
    }
}

void AchievementController::freeRestedPlaces() {
    // The loop runs over a copy made by getActiveAchievements, which allows erasing from the saved
    // list inside it.
    for (const AchievementUnitProfile* profile : getActiveAchievements()) {
        if (!isWaitingForStart(profile->ID)) continue;
        engine::log::info("Achievement Removed - {0}", profile->ID);
        std::erase(activeList(), profile->numericID);
        AchievementSave::Instance->save();
    }
}

void AchievementController::startAchievement(const std::string& achvID) {
    if (!isRequiredLvReached(achvID))
        return engine::log::error("Achievement cannot be started as start lv isn't reached yet");
    if (isInProgress(achvID)) return engine::log::error("Achievement cannot be started as it is started already");
    if (isInWaitForResetPeriod(achvID))
        return engine::log::error("Achievement cannot be started as it time-of-reset is not reached - {0}",
                                  getRemainingTimeToReset(achvID).value_or(engine::TimeSpan{}).totalSeconds());

    engine::log::info("Achievement Started - {0}", achvID);
    CustomSaveData& state = record(achvID);
    // The seed decides the reward, so a new one per start gives a fresh draw that then stays the
    // same until the next start. value_int is left alone: events counted since the last cool-down
    // began already help towards the target.
    state.value_float = newSeed();
    state.value_bool = true;
    activeList().push_back(getUnitProfile(achvID).numericID);
    // Saved before the event, so that listeners find the achievement in progress and stored.
    AchievementSave::Instance->save();
    OnStartAchievementSucceeded(achvID);
}

void AchievementController::batchIncreaseCount(const std::string& achvType) {
    bool counted = false;
    for (const auto& [ID, profile] : profiles) {
        if (profile->type != achvType) continue;
        int& count = record(ID).value_int;
        // The count stops at the largest int instead of wrapping to a negative number, which would
        // undo the completion.
        const int before = std::exchange(count, engine::saturatingAdd(count, 1));
        engine::log::info("Achievement - {0} {1} -> {2}", ID, before, count);
        counted = true;
    }
    // One save covers the whole batch, and a type that no profile uses causes none.
    if (counted) AchievementSave::Instance->save();
}

std::vector<const AchievementUnitProfile*> AchievementController::getActiveAchievements() const {
    std::vector<const AchievementUnitProfile*> active;
    for (const int numericID : activeList()) active.push_back(findProfile(numericID));
    return active;
}

int AchievementController::getCount(const std::string& achvID) const {
    return record(achvID).value_int;
}

std::optional<engine::TimeSpan> AchievementController::getRemainingTimeToReset(const std::string& achvID) const {
    return Tembro::Utils::GetTimeLeft(record(achvID).value_date);
}

bool AchievementController::isRequiredLvReached(const std::string& achvID) const {
    return GameController::Instance->playerLv() >= getRequiredLv(achvID);
}

bool AchievementController::isActive(const std::string& achvID) const {
    return engine::contains(activeList(), getUnitProfile(achvID).numericID);
}

bool AchievementController::isInProgress(const std::string& achvID) const {
    return isRequiredLvReached(achvID) && isActive(achvID) && record(achvID).value_bool;
}

// Reaching the target changes nothing by itself: the achievement stays in progress until it is
// claimed or given up. With a target of 5, a count of 5 or 8 is complete.
bool AchievementController::isAchievementCompleted(const std::string& achvID) const {
    return isInProgress(achvID) && getCount(achvID) >= getUnitProfile(achvID).target;
}

// A cool-down is an achievement that still holds its place, is not in progress and has an end date
// ahead.
bool AchievementController::isInWaitForResetPeriod(const std::string& achvID) const {
    return isRequiredLvReached(achvID) && isActive(achvID) && !record(achvID).value_bool &&
           getRemainingTimeToReset(achvID);
}

// Whether it holds a place is left open on purpose of its two uses: freeRestedPlaces asks this of
// listed achievements, and the draw asks it of those that are not listed.
bool AchievementController::isWaitingForStart(const std::string& achvID) const {
    return isRequiredLvReached(achvID) && !record(achvID).value_bool && !getRemainingTimeToReset(achvID);
}

void AchievementController::listAchvStatus() const {
    // Asking for the count goes through record(), so this listing also creates and saves records
    // that do not exist yet.
    const auto list = [this](const std::string& ID) {
        engine::log::info("{0} - count: {1} - waitStart? {2} - inProgress? {3} - waitForReset? {4}", ID, getCount(ID),
                          isWaitingForStart(ID), isInProgress(ID), isInWaitForResetPeriod(ID));
    };
    engine::log::info("*** Active ***");
    for (const AchievementUnitProfile* profile : getActiveAchievements()) list(profile->ID);
    engine::log::info("*** All ***");
    for (const auto& [ID, profile] : profiles) list(ID);
}

} // namespace haulton
