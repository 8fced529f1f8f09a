/*
 * Checks the mission tables for values that the mission code could not work with. checkMissionData
 * runs four groups of rules: two look at single fields, and two go through the player levels to
 * see whether orders fit half the warehouse. One Progression supplies the level cap, the goods and
 * the reachable storage to the three groups that need them.
 */
#include "missions/data_rules.h"

#include "core/platform_info.h"
#include "core/progression.h"
#include "economy/storage_level.h"
#include "engine/assets/data_folder.h"
#include "missions/building_mission_profile.h"
#include "missions/event_missions_profile.h"
#include "missions/mission_value.h"

#include <algorithm>
#include <cmath>

namespace haulton {

namespace {

using engine::RowCheck;

void checkMissionKinds() {
    const auto& profile = engine::document<BuildingMissionMasterProfile>();
    const RowCheck whole{BuildingMissionMasterProfile::File};
    whole.require(profile.maxMissionsPerMap >= 1, "maxMissionsPerMap", "must be at least 1");
    // Without such an entry a new player would have no kind to draw from, and missions would run
    // on the built-in defaults.
    whole.require(std::ranges::any_of(profile.levelSettings, [](const auto& kind) { return kind.unlockedLv <= 1; }),
                  "levelSettings", "needs an entry for level 1");
    for (const auto& [check, kind] : engine::checkedRows(profile.levelSettings, whole.file)) {
        check.require(kind.timeNeeded > 0, "timeNeeded", "must be positive");
        // The multiplier is part of a divisor when the amount is worked out, so 0 would leave
        // nothing to divide by.
        check.require(kind.neededValueMultiplier >= 1, "neededValueMultiplier", "must be at least 1");
    }
}

// The largest order is one for the cheapest good.
void checkMissionSizes(const Progression& progression) {
    const auto& kinds = engine::document<BuildingMissionMasterProfile>().levelSettings;
    for (int lv = 1; lv <= progression.cap(); ++lv) {
        const int value = missionValueAt(lv);
        // The goods of a level run from the most to the least valuable, so the last one needs the
        // most items.
        const ProductProfile& cheapest = *progression.goodsAt(lv).back();
        for (const auto& [check, kind] : engine::checkedRows(kinds, BuildingMissionMasterProfile::File)) {
            // The same sum as in drawRequest: a value of 100, a good worth 4 and a multiplier of 2
            // give 12.5, so 13 items, which need a warehouse of at least 26.
            const float amount = std::ceil(static_cast<float>(value) /
                                           (cheapest.missionValue() * static_cast<float>(kind.neededValueMultiplier)));
            // A kind that is still locked at this level passes, because it cannot be drawn yet.
            check.require(kind.unlockedLv > lv || static_cast<int>(amount) <= progression.reachableStorage(lv) / 2,
                          "neededValueMultiplier", "{0} {1} do not fit half the warehouse at level {2}", amount,
                          cheapest.type, lv);
        }
    }
}

void checkSlots(const Progression& progression) {
    constexpr std::size_t Tracks = 5;
    const auto& profile = engine::document<EventMissionsProfile>();
    const RowCheck whole{EventMissionsProfile::File};
    whole.require(profile.missionSlots.size() == Tracks, "missionSlots", "must be {0}, one for each track", Tracks);
    whole.require(profile.time_hour_expiry > 0, "time_hour_expiry", "must be positive");
    whole.require(profile.time_hour_reset > 0, "time_hour_reset", "must be positive");
    whole.require(profile.instantResetCostPerMin > 0, "instantResetCostPerMin", "must be positive");

    const PlatformInfo& edition = engine::document<PlatformProfile>().current();
    for (const auto& [check, slot] : engine::checkedRows(profile.missionSlots, whole.file)) {
        check.require(slot.mapType == MapType::Map1, "mapType", "must be Map1");
        // Rows count from 1, so the first slot must be named "1" and the names follow the order of
        // the table.
        check.require(slot.slotNum == std::to_string(check.row), "slotNum", "must be \"{0}\"", check.row);
        check.require(check.row > 1 || slot.slotType == EventMissionSlotType::PlayerLv, "slotType",
                      "must be PlayerLv for the first slot");
        check.require(slot.startLv >= progression.levelOf(MapType::Map1, BuildingType::TrainStation), "startLv",
                      "comes before Map1 has its TrainStation");
        check.require(slot.startLv <= progression.cap(), "startLv", "is above the level cap");
        // The remaining rule concerns subscription slots alone; the others need no product in the
        // store.
        if (slot.slotType != EventMissionSlotType::Subscription) continue;
        const InAppPurchaseInfo* product = edition.getInAppPurchaseInfo(slot.iapSKU());
        check.require(product && product->iapItemType == IAPItemType::Subscription, "iapSKU_android",
                      "must name a subscription of {0}", PlatformProfile::File);
    }
}

// An order grows with the warehouse that the player has, which may be any that the level allows.
void checkEventSizes(const Progression& progression) {
    // Levels before the first slot opens are skipped. Reading it needs a slot to be there, and
    // checkSlots, which runs earlier, requires the full number.
    const int firstLv = engine::document<EventMissionsProfile>().missionSlots.front().startLv;
    const auto& sizes = engine::document<StorageLevelsProfile>().levels;
    for (int lv = firstLv; lv <= progression.cap(); ++lv) {
        const float best = progression.goodsAt(lv).front()->missionValue();
        for (const StorageLevel& size : sizes) {
            // Stopping here relies on the sizes being listed by rising capacity; a larger one
            // before a smaller would hide the smaller from the check.
            if (size.capacity > progression.reachableStorage(lv)) break;
            const int half = size.capacity / 2;
            // The target is half the worth of a half warehouse filled with the best good. With a
            // capacity of 101 and a best worth of 10, half is 50 and the target 250, which must be
            // reachable with at most 50 items.
            RowCheck{StorageLevelsProfile::File, static_cast<std::size_t>(size.lv)}.require(
                progression.fewestItemsWorth(std::trunc(best * static_cast<float>(half) * 0.5f), lv) <= half,
                "capacity", "no event mission fits half of it at level {0}", lv);
        }
    }
}

} // namespace

void checkMissionData() {
    const Progression progression;
    checkMissionKinds();
    checkMissionSizes(progression);
    checkSlots(progression);
    checkEventSizes(progression);
}

} // namespace haulton
