/*
 * Moves a node along a spline by adding speed times frame time to a distance, once init has set
 * the speed and resetPath has given the path.
 */
#include "world/path_follower.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "world/logistics_path.h"

namespace haulton {

void PathFollower::init(float startSpeed) {
    stopFollowPath();
    speed = startSpeed;
    _totalDistance = 0;
    _bGCcMath = nullptr;
}

void PathFollower::resetPath(const LogisticsPath& path, bool autoStart) {
    stopFollowPath();
    _bGCcMath = &path.bgCcMath();
    _totalDistance = _bGCcMath->length();
    place();
    if (autoStart) followPath();
}

void PathFollower::stopFollowPath() {
    // At zero isDestinationReached is false, even on a path without length.
    _distance = 0;
    pauseFollowPath();
}

// On a path of 10, at 8, looking 5 ahead leaves 3 beyond the end, which are added along the
// tangent there.
engine::Vec3 PathFollower::pointAhead(float distance) const {
    const float beyond = std::max(0.f, distance - distanceLeft());
    return _bGCcMath->positionAt(_distance + distance) + _bGCcMath->tangentAt(_totalDistance) * beyond;
}

void PathFollower::update() {
    if (_state != PathFollowerState::Following) return;
    _distance += speed * engine::time().delta;
    place();
}

void PathFollower::place() {
    if (!_bGCcMath) return engine::log::error("No Path is set.");
    node().setWorldPosition(_bGCcMath->positionAt(_distance));
    node().setWorldRotation(engine::lookRotation(_bGCcMath->tangentAt(_distance)));
}

} // namespace haulton
