/*
 * Moves one mission's train between the ends of its track and keeps its cars in step with the
 * stock. The station calls init first, which ties the train to a slot, and then either leaves it
 * standing or calls arrive. From there the mission events set a new target, and the frame update
 * runs towards it. _target says where the train goes and _targetReached whether it is at rest;
 * stock changes touch the cars only at rest. A leaving train goes back to the pool once it stops.
 */
#include "missions/trains/event_mission_transport.h"

#include "core/pool_object.h"
#include "economy/products_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "missions/event_missions_controller.h"
#include "missions/trains/train_profile.h"
#include "missions/views/event_mission_cargo.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

using Events = EventMissionsController;

// A squared distance: a train counts as there within about 2.24 units of its target.
constexpr float ArrivedSqrDist = 5;

} // namespace

void EventMissionTransport::init(MapType mapType, std::string slotNum, const TransportPoints& track) {
    map = mapType;
    ID = std::move(slotNum);
    points = track;
    node().get<PoolObject>()->outAction = [this] { reset(); };
    showOn(MapsController::Instance->currentMap()->type);
}

// Without a target isLeaving is false and updateAction does nothing, so a train that is only
// placed at its platform counts as standing and follows the stock.
void EventMissionTransport::reset() {
    _speed = 0;
    _target.reset();
    _targetReached = true;
}

void EventMissionTransport::onEnable() {
    // A train that is leaving has no more to do with its slot.
    const auto onOwn = [this](Events::SlotEvent& event, engine::Action action) {
        listen(event, [this, action](MapType mapType, const std::string& slotNum) {
            if (mapType == map && slotNum == ID && !isLeaving()) action();
        });
    };
    // The cars stay as they are while the goods are taken from the stock.
    onOwn(Events::OnCompleteMissionStarted, [this] { _targetReached = false; });
    onOwn(Events::OnCompleteMissionCompleted, [this] { depart(); });
    onOwn(Events::OnGiveUpMissionCompleted, [this] { leaveEmpty(); });
    // The train of a mission that expired makes way for the next one.
    onOwn(Events::OnStartMissionSucceeded, [this] { leaveEmpty(); });
    listen(ProductsController::OnProductOwnedChanged, [this] {
        if (_targetReached) toggleCargos();
    });
    listen(MapsController::OnMapLoaded, &EventMissionTransport::showOn);
}

void EventMissionTransport::showOn(MapType current) {
    // Only the body is switched. The component sits on the node above it, so the train still moves
    // and hears its events while another map is shown.
    body.setActive(current == map);
}

// Needs the points from init. The train enters at full speed with empty cars, which are filled
// once it has stopped.
void EventMissionTransport::arrive() {
    node().position = points.pt_start_arrive;
    _target = points.pt_target_arrive;
    _speed = engine::document<TrainProfile>().speed_max;
    _targetReached = false;
    unloadCargos();
}

void EventMissionTransport::depart() {
    _target = points.pt_target_depart;
    _targetReached = false;
}

void EventMissionTransport::leaveEmpty() {
    unloadCargos();
    depart();
}

void EventMissionTransport::unloadCargos() {
    for (EventMissionCargo* cargo : cargos) cargo->enable(false);
}

// Car k shows line k, and None means that the stock does not cover that line. With two lines and
// three cars the third car is left as it is, and lines beyond the last car are not shown.
void EventMissionTransport::toggleCargos() {
    const std::vector<ProductType> lines = Events::Instance->areMissionProductsEnough(map, ID);
    for (std::size_t k = 0; k < std::min(lines.size(), cargos.size()); ++k) {
        if (lines[k] == ProductType::None)
            cargos[k]->enable(false);
        else
            cargos[k]->enable(true, ProductsController::Instance->getProductProfile(lines[k])->icon);
    }
}

void EventMissionTransport::setTargetReached(bool reached) {
    _targetReached = reached;
    if (reached) toggleCargos();
}

void EventMissionTransport::returnToPool() {
    node().get<PoolObject>()->returnToPool();
}

void Train::updateAction() {
    if (_targetReached || !_target) return;
    const auto& profile = engine::document<TrainProfile>();
    const engine::Vec3 ahead = node().rotation * engine::Vec3(1, 0, 0);
    // Signed and measured along the train's own axis, so an offset to the side does not count.
    const float distance = glm::dot(*_target - node().position, ahead);
    const float sqrDist = distance * distance;
    if (sqrDist < ArrivedSqrDist)
        _speed = 0;
    else if (sqrDist < profile.sqrDistToTargetStartDeceleration)
        _speed = std::max(0.f, _speed + profile.deceleration);
    else
        _speed = std::min(profile.speed_max, _speed + profile.acceleration);

    // However long the frame, it ends at the target at the latest.
    if (_speed != 0) {
        // With 3 units left and a step of 3.5 it moves 3. The stop is then noticed in the next
        // frame, as a moving train returns here.
        node().position += ahead * std::min(distance, _speed * engine::time().delta);
        return;
    }
    // Reached when the speed is 0, be it close to the target or braked to rest before it.
    setTargetReached(true);
    if (isLeaving()) returnToPool();
}

} // namespace haulton
