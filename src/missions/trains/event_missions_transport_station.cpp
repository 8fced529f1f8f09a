/*
 * Builds the trains and puts one on the right track for each running mission of a map. A single
 * pool serves all stations, and each station holds one row of the train data. Missions already
 * running when the station starts get a train standing at its platform, with its cars set at once.
 * A mission that starts later gets one from the same generateTransport, which is then sent to the
 * entry to drive in.
 */
#include "missions/trains/event_missions_transport_station.h"

#include "core/pool_system.h"
#include "engine/assets/data_folder.h"
#include "engine/base/text.h"
#include "engine/world3d/mesh_renderer.h"
#include "missions/event_missions_controller.h"
#include "missions/trains/event_mission_transport.h"
#include "missions/views/event_mission_cargo.h"
#include "vehicles/wheel.h"
#include "world/map_layout.h"
#include "world/views/over_city.h"

namespace haulton {
namespace {

using engine::MeshRenderer;
using engine::Node;

constexpr const char* Wagons[] = {"train_wagon color=blue", "train_wagon color=orange", "train_wagon color=teal"};
constexpr float CarLength = 3.95f;
// A train comes to rest this far before the point that it brakes towards.
constexpr float StopsShortBy = 2.4f;

void buildTrain(Node& node, Node& indicators) {
    Node& body = node.addChild("body");
    // The body is turned and not the root, because Train takes the root's x axis as its way ahead.
    // The wagons trail along the body's negative z.
    body.rotation = engine::lookRotation({1, 0, 0});
    Wheel::fitTo(body.spawn<MeshRenderer>("engine", "train_engine", engine::Shadow::Blob), nullptr);
    std::vector<EventMissionCargo*> cars;
    for (const char* model : Wagons) {
        Node& wagon = body.spawn<MeshRenderer>("wagon", model, engine::Shadow::Blob).node();
        Node& load = wagon.spawn<MeshRenderer>("load", "train_load", engine::Shadow::None).node();
        // The cargo sits on the load's own node, so an empty car hides its load but keeps its
        // wagon.
        cars.push_back(&load.add<EventMissionCargo>(indicators));
        // The car is already in the list here, so the wagons stand at -3.95, -7.9 and -11.85,
        // clear of the engine at 0.
        wagon.position.z = -CarLength * static_cast<float>(cars.size());
    }
    node.add<Train>(body, cars);
}

} // namespace

void addTrainStations(Node& parent) {
    Node& indicators = addLayerOverCity("container_cargoIndicators");
    // The pool comes before the stations, since they draw their trains from it by this ID.
    PoolSystem::Instance->addPool(
        {EventMissionsTransportStation::transportPoolID, [&indicators](Node& node) { buildTrain(node, indicators); }});
    for (const TrainProfile::Station& row : engine::document<TrainProfile>().stations)
        parent.spawn<EventMissionsTransportStation>("EventMissionsTransportStation", row);
}

int EventMissionsTransportStation::getPtIndexFromSlotNum(const std::string& slotNum) {
    // Slot "3" gives index 2. Text that is no number gives -1, which generateTransport turns down.
    return engine::parseNumber<int>(slotNum).value_or(0) - 1;
}

void EventMissionsTransportStation::onEnable() {
    listen(EventMissionsController::OnStartMissionSucceeded, &EventMissionsTransportStation::onStartMissionSucceeded);
}

void EventMissionsTransportStation::onStart() {
    // Until this is set, start events are passed over: the loop below finds those missions in
    // progress, and they would otherwise get two trains.
    placedRunningTrains = true;
    auto& events = *EventMissionsController::Instance;
    for (const EventMissionSlot& slot : events.getEventMissionSlots(station.map)) {
        if (!events.isInProgress(slot.mapType, slot.slotNum)) continue;
        if (auto* train = generateTransport(slot.mapType, slot.slotNum, getPtIndexFromSlotNum(slot.slotNum)))
            train->toggleCargos();
    }
}

void EventMissionsTransportStation::onStartMissionSucceeded(MapType mapType, const std::string& slotNum) {
    if (mapType != station.map || !placedRunningTrains) return;
    if (auto* train = generateTransport(mapType, slotNum, getPtIndexFromSlotNum(slotNum))) train->arrive();
}

// The index must be checked beforehand, as generateTransport does. With entry -200, exit 300 and a
// platform at 0, the train stands at 0, comes in from -200, leaves for 300 and brakes towards 2.4.
TransportPoints EventMissionsTransportStation::pointsAt(int ptIndex) const {
    const float z = MapLayout::of(station.map).railway.trackZ(ptIndex);
    const auto at = [z](float x) { return engine::Vec3(x, MapLayout::Railway::RailHeight, z); };
    const float platform = station.platforms[ptIndex];
    return {at(platform), at(station.entry), at(station.exit), at(platform + StopsShortBy)};
}

// It stands at its platform.
EventMissionTransport* EventMissionsTransportStation::generateTransport(MapType mapType, const std::string& slotNum,
                                                                        int ptIndex) const {
    // Checked before the pool is asked, so that no train is taken out for a track that does not
    // exist. Callers must expect null.
    if (ptIndex < 0 || ptIndex >= std::ssize(station.platforms)) return nullptr;
    auto* train = PoolSystem::GetObject<EventMissionTransport>(transportPoolID);
    if (!train) return nullptr;
    const TransportPoints points = pointsAt(ptIndex);
    train->init(mapType, slotNum, points);
    train->node().position = points.pt_start_depart;
    return train;
}

} // namespace haulton
