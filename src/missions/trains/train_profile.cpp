/*
 * Checks the train data against the rules that the movement code relies on, and against the map
 * layouts and mission slots that it has to match.
 */
#include "missions/trains/train_profile.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "missions/event_missions_profile.h"
#include "world/map_layout.h"

namespace haulton {

void checkTrainData() {
    const auto& trains = engine::document<TrainProfile>();
    const engine::RowCheck file{TrainProfile::File};
    // At 0 an arriving train would count as stopped while still at the entry.
    file.require(trains.speed_max > 0, "speed_max", "must be above 0");
    // A departing train starts from rest; without a gain in speed it would go back to the pool
    // from its platform.
    file.require(trains.acceleration > 0, "acceleration", "must be above 0");
    // It is added to the speed, so only a negative value brakes.
    file.require(trains.deceleration < 0, "deceleration", "must be below 0");

    for (const auto& [check, row] : engine::checkedRows(trains.stations, TrainProfile::File)) {
        check.require(std::ssize(row.platforms) <= MapLayout::of(row.map).railway.tracks, "platforms",
                      "{0} has fewer tracks", row.map);
        for (const float platform : row.platforms)
            check.require(row.entry < platform && platform < row.exit, "platforms", "must lie between entry and exit");
    }
    for (const EventMissionSlot& slot : engine::document<EventMissionsProfile>().missionSlots) {
        const auto* station = engine::findBy(trains.stations, &TrainProfile::Station::map, slot.mapType);
        // With three platforms "3" passes, while "4" and text that is no number, read as 0, do
        // not.
        const int track = engine::parseNumber<int>(slot.slotNum).value_or(0);
        file.require(station && track >= 1 && track <= std::ssize(station->platforms), "stations",
                     "slot {0} of {1} has no platform", slot.slotNum, slot.mapType);
    }
}

} // namespace haulton
