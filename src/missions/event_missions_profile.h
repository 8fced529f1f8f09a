#pragma once

#include "engine/base/record.h"
#include "world/map_type.h"

namespace haulton {

// What opens a slot, beyond its level.
ENGINE_ENUM(EventMissionSlotType, PlayerLv, Subscription, Ad);

struct EventMissionSlot {
    MapType mapType = MapType::Map1;
    // From "1"; also the slot's track at the station.
    std::string slotNum;
    int startLv = 1;
    EventMissionSlotType slotType = EventMissionSlotType::PlayerLv;
    // The store product that opens a Subscription slot.
    std::string iapSKU_android, iapSKU_iOS;
    ENGINE_FIELDS(mapType, slotNum, startLv, slotType, iapSKU_android, iapSKU_iOS)

    const std::string& iapSKU() const { return iapSKU_android; }
};

struct EventMissionsProfile {
    static constexpr auto File = "event_missions.json";

    std::vector<EventMissionSlot> missionSlots;
    // How long a mission runs, how long its slot then rests, and how long an ad keeps a slot open.
    int time_hour_expiry = 4;
    int time_hour_reset = 2;
    int time_hour_disable_adSlot = 24;
    // The minutes of rest that one diamond skips.
    int instantResetCostPerMin = 10;
    // In the development environment: seconds in place of those hours.
    bool editorDebug = false;
    ENGINE_FIELDS(missionSlots, time_hour_expiry, time_hour_reset, time_hour_disable_adSlot, instantResetCostPerMin,
                  editorDebug)
};

} // namespace haulton
