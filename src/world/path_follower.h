#pragma once

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Spline;
}

namespace haulton {

class LogisticsPath;

ENGINE_ENUM(PathFollowerState, Idle, Following);

// Moves its node along one path. It does not stop by itself: its owner asks whether it has arrived.
class PathFollower : public engine::Component {
public:
    void init(float startSpeed);
    void resetPath(const LogisticsPath& path, bool autoStart);
    void followPath() { _state = PathFollowerState::Following; }
    void pauseFollowPath() { _state = PathFollowerState::Idle; }
    // The node stays where it is.
    void stopFollowPath();

    bool isDestinationReached() const { return _distance != 0 && _distance >= _totalDistance; }
    PathFollowerState state() const { return _state; }
    float totalDistance() const { return _totalDistance; }
    float distanceLeft() const { return std::max(0.f, _totalDistance - _distance); }
    // Where the node will be after that much more. Beyond its end the path goes straight on.
    engine::Vec3 pointAhead(float distance) const;

    float speed = 0;

private:
    void update() override;
    void place();

    PathFollowerState _state = PathFollowerState::Idle;
    float _totalDistance = 0, _distance = 0;
    const engine::Spline* _bGCcMath = nullptr;
};

} // namespace haulton
