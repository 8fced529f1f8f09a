#pragma once

#include "engine/scene/component.h"
#include "missions/trains/train_profile.h"

namespace haulton {

class EventMissionTransport;
struct TransportPoints;

// Puts a train on the track of each running event mission of one map. It stands outside that map's
// root, so that it also hears of what happens while the player is elsewhere.
class EventMissionsTransportStation : public engine::Component {
public:
    static constexpr auto transportPoolID = "train";

    explicit EventMissionsTransportStation(const TrainProfile::Station& row) : station(row) {}

    static int getPtIndexFromSlotNum(const std::string& slotNum);

private:
    void onEnable() override;
    void onStart() override;
    void onStartMissionSucceeded(MapType mapType, const std::string& slotNum);
    TransportPoints pointsAt(int ptIndex) const;
    EventMissionTransport* generateTransport(MapType mapType, const std::string& slotNum, int ptIndex) const;

    const TrainProfile::Station& station;
    bool placedRunningTrains = false;
};

// Makes the trains' pool and every station.
void addTrainStations(engine::Node& parent);

} // namespace haulton
