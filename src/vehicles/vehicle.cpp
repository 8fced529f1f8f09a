/*
 * Runs a truck's round trips as a small state machine. assignJob stores the paths and the
 * deadline, update() shows the truck and drives it, and two routines time its stops at the
 * building and after each trip. States are switched through changeState, and enter() does the work
 * that a state begins with. Running out of time does not break off a trip: the truck drives back
 * first, and waitAfterJourney then returns it to the pool or starts the next round.
 */
#include "vehicles/vehicle.h"

#include "core/pool_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/vehicle_indicator.h"
#include "world/maps_controller.h"
#include "world/path_follower.h"
#include "world/traffic/cross_states_traffic_controller.h"
#include "world/traffic/traffic_module.h"

namespace haulton {
namespace {

// Acceleration is 1.75 times the speed, so a free road takes about 0.57 seconds from standstill to
// full speed, with turbo or without: 17.5 at speed 10, and 28.9 at the turbo's 16.5.
constexpr float AccelerationPerSpeed = 7 * 0.25f, TurboFactor = 1.65f;
// A truck rolls up to its stop, losing this much speed for each unit.
constexpr float ArrivalSpeed = 1.2f, ArrivalSlope = 1.6f;
// A body grows out of the road, and shrinks back into it.
constexpr float ResizeSeconds = 0.35f, TinyScale = 0.05f;

} // namespace

void Vehicle::init(const VehicleJobData& job, int order) {
    init(job.subVehicleID, job.sessionID, order);
}

void Vehicle::init(std::string unitID, std::string session, int order) {
    _subVehicleID = std::move(unitID);
    _sessionID = std::move(session);
    _trafficOrder = order;
    if (useIndicator) _indicator = PoolSystem::GetObject<VehicleIndicator>(VehicleIndicator::PoolKey);
    if (_indicator) _indicator->init(_subVehicleID, *this);
    // A pooled truck passes through here again for each use, so what follows runs once, or its
    // events would be subscribed twice.
    if (std::exchange(_inited, true)) return;

    node().get<PoolObject>()->outAction = [this] { reset(); };
    enableTurbo(false);
    trafficModule.init(*this);
    MapsController::OnMapLoaded.subscribe(this, &Vehicle::onMapLoaded);
    VehiclesController::OnInstantCompleteJob.subscribe(this, &Vehicle::onInstantCompleteJob);
}

void Vehicle::reset() {
    enableTurbo(false);
    trafficModule.reset();
    _appeared = _lookedAround = false;
    _completeJobTime = Never;
    _logisticsJourney = {};
    pathFollower.init(0);
    changeState(ActionState::Idle);
}

void Vehicle::enableTurbo(bool on) {
    _speed = on ? speed * TurboFactor : speed;
    _acceleration = _speed * AccelerationPerSpeed;
}

void Vehicle::assignJob(const LogisticsJourney& journey, float totalSeconds) {
    _logisticsJourney = journey;
    _workingMap = MapsController::Instance->currentMap()->type;
    _completeJobTime = engine::time().unscaledElapsed + totalSeconds;
    body.setActive(false);
    trafficModule.enableBodies(false);
    changeState(ActionState::WaitForStart);
}

void Vehicle::returnToPool() {
    PoolObject& poolObject = *node().get<PoolObject>();
    if (poolObject.inPool()) return;
    // The pointer is cleared first, so that later state changes cannot reach an indicator that is
    // back in its pool.
    if (_indicator) std::exchange(_indicator, nullptr)->returnToPool();
    stopOwnTweens();
    poolObject.returnToPool();
    OnVehicleReturnedPool(this);
    if (_appeared) OnVehicleDisappeared(this);
}

// Negative once the time is up, and infinite while no job has set a deadline.
double Vehicle::secondsLeft() const {
    return _completeJobTime - engine::time().unscaledElapsed;
}

bool Vehicle::isDestinationReached() const {
    return pathFollower.isDestinationReached();
}

bool Vehicle::canAppear() const {
    const auto& shown = *CrossStatesTrafficController::Instance;
    // A truck that is already showing may go on; a new one needs a free start, and its unit must
    // not be showing on any map.
    return shown.isVehicleAppearingOnAnyMap(*this) ||
           (trafficModule.canAppear() && !shown.isSubVehicleAppearingOnAnyMap(_subVehicleID));
}

void Vehicle::appearIfPossible() {
    // The first call after a reset only sets the flag, so a truck appears one update later at the
    // earliest.
    if (!std::exchange(_lookedAround, true) || !canAppear()) return;
    if (!std::exchange(_appeared, true)) {
        body.scale = engine::Vec3(TinyScale);
        resizeBody(1, engine::Ease::OutBack);
    }
    // Raised at the start of each round trip, also for a truck that was visible already.
    OnVehicleAppeared(this);
    changeState(ActionState::Moving);
}

void Vehicle::resizeBody(float to, engine::Ease ease) {
    stopOwnTweens();
    engine::tweenScale(*this, body, engine::Vec3(to), ResizeSeconds).ease(ease).unscaled();
}

void Vehicle::changeState(ActionState to) {
    engine::log::info("{0} action state: {1} -> {2}", node().name, _actionState, to);
    _actionState = to;
    enter(to);
    if (_indicator) _indicator->setState(to);
}

void Vehicle::enter(ActionState state) {
    switch (state) {
    case ActionState::Idle: break;
    case ActionState::WaitForStart:
        _journeyState = JourneyState::Forth;
        pathFollower.resetPath(*_logisticsJourney.forth, false);
        break;
    case ActionState::Moving:
        // A truck of another map drives on with its body hidden.
        body.setActive(_workingMap == MapsController::Instance->currentMap()->type);
        trafficModule.enableBodies(true);
        controlMove();
        break;
    case ActionState::DoingJob:
        _journeyState = JourneyState::Back;
        pathFollower.speed = 0;
        pathFollower.resetPath(*_logisticsJourney.back, false);
        startRoutine(stayAtBuilding());
        break;
    case ActionState::EndJourney:
        pathFollower.speed = 0;
        pathFollower.stopFollowPath();
        startRoutine(waitAfterJourney());
        break;
    }
}

void Vehicle::update() {
    if (_actionState == ActionState::WaitForStart) {
        // The deadline is checked here only before a trip starts. DoingJob and EndJourney are left
        // by their routines instead.
        if (secondsLeft() <= 0)
            changeState(ActionState::EndJourney);
        else
            appearIfPossible();
    } else if (_actionState == ActionState::Moving) {
        controlMove();
        if (isDestinationReached())
            changeState(_journeyState == JourneyState::Forth ? ActionState::DoingJob : ActionState::EndJourney);
    }
}

// Near the stop the distance sets the limit: with 5 units left it is 1.2 + 1.6 * 5 = 9.2, and at
// the stop 1.2, so the truck never stalls short of it.
float Vehicle::topSpeed() const {
    return std::min(_speed, ArrivalSpeed + ArrivalSlope * pathFollower.distanceLeft());
}

void Vehicle::controlMove() {
    float& pace = pathFollower.speed;
    trafficModule.lookAhead();
    if (!trafficModule.canMove()) {
        pace = 0;
        return pathFollower.pauseFollowPath();
    }
    pathFollower.followPath();
    const float change = _acceleration * engine::time().delta;
    // Behind traffic the speed moves towards the target by at most one frame's change: from 10
    // towards 4, with a change of 0.35, it becomes 9.65.
    if (trafficModule.shouldDecelerate()) {
        const float target = std::min(trafficModule.getDecelerateTargetSpeed(), topSpeed());
        pace = std::clamp(target, pace - change, pace + change);
    } else {
        pace = std::min(topSpeed(), pace + change);
    }
}

// With the default times, a truck with 3 seconds left stays for 3, one with 0.4 left stays for 1,
// and one with 5 or more stays for 5.
engine::Routine Vehicle::stayAtBuilding() {
    if (visualJobTime_default > secondsLeft())
        co_await engine::seconds(std::max<double>(secondsLeft(), visualJobTime_min));
    else
        co_await engine::realSeconds(visualJobTime_default);
    changeState(ActionState::Moving);
}

// The wait is split so that the shrinking fills its last 0.35 seconds, which needs
// endJourneyWaitTime to be no shorter than that. The second look at the time catches a job that
// was completed at once in between.
engine::Routine Vehicle::waitAfterJourney() {
    co_await engine::realSeconds(endJourneyWaitTime - ResizeSeconds);
    const bool isLast = secondsLeft() <= ResizeSeconds;
    if (isLast) resizeBody(TinyScale, engine::Ease::InBack);
    co_await engine::realSeconds(ResizeSeconds);
    if (isLast || secondsLeft() <= 0)
        returnToPool();
    else
        changeState(ActionState::WaitForStart);
}

void Vehicle::onMapLoaded(MapType map) {
    // Trucks in the pool stay subscribed, so they have to be passed over here.
    if (!node().isActive()) return;
    body.setActive(_appeared && map == _workingMap);
    if (_indicator) _indicator->setState(_actionState);
}

void Vehicle::onInstantCompleteJob(const std::string& unitID) {
    if (unitID == _subVehicleID) _completeJobTime = engine::time().unscaledElapsed;
}

} // namespace haulton
