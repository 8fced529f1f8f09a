/*
 * Moves a vehicle along its way in, through random tours of the town and along its way out. Each
 * update checks whether the current path is finished, and the type of that path together with the
 * time left decides which one follows.
 */
#include "vehicles/auto_driven_vehicle.h"

#include "world/maps_controller.h"
#include "world/path_follower.h"
#include "world/traffic/traffic_manager.h"

namespace haulton {

void AutoDrivenVehicle::assignJob(const LogisticsJourney& journey, float totalSeconds) {
    // The casts are unchecked, so both paths of the journey must really be managed traffic paths.
    _path_start = static_cast<const ManagedTrafficPath*>(journey.forth);
    _path_end = static_cast<const ManagedTrafficPath*>(journey.back);
    _currentPath = _path_start;
    Vehicle::assignJob(journey, totalSeconds);
}

void AutoDrivenVehicle::recollectNow() {
    resetCompletionTime();
    if (actionState() != ActionState::EndJourney) changeState(ActionState::EndJourney);
}

void AutoDrivenVehicle::update() {
    if (actionState() == ActionState::WaitForStart) {
        appearIfPossible();
    } else if (actionState() == ActionState::Moving) {
        controlMove();
        if (isDestinationReached()) takeNextPath();
    }
}

// It stops only at the end of its last path.
float AutoDrivenVehicle::topSpeed() const {
    return _currentPath == _path_end ? Vehicle::topSpeed() : _speed;
}

void AutoDrivenVehicle::takeNextPath() {
    if (_currentPath->type == ManagedTrafficPathType::End) return recollectNow();
    if (_currentPath->type == ManagedTrafficPathType::Middle1) {
        // The second half of a tour follows whatever the time left, so a tour is not broken off
        // midway.
        _currentPath = _currentMiddleJourney->path2;
    } else {
        const TrafficManager& traffic = MapsController::Instance->getTrafficManager(workingMap());
        // Time counts only between tours. When it has run out, or no tour is offered, the null
        // sends the vehicle to its way out.
        _currentMiddleJourney = secondsLeft() < 0 ? nullptr : traffic.getRandomAutoJourney();
        _currentPath = _currentMiddleJourney ? _currentMiddleJourney->path1 : _path_end;
    }
    pathFollower.resetPath(*_currentPath, pathFollower.state() == PathFollowerState::Following);
}

} // namespace haulton
