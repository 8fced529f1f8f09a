#pragma once

#include "engine/scene/ease.h"
#include "vehicles/vehicle_action_state.h"
#include "world/logistics_journey.h"

namespace haulton {

class PathFollower;
class TrafficModule;
class VehicleIndicator;
struct VehicleJobData;

// A pooled truck on the map. It drives to a building and back until its time is up; it only shows a
// job, and never decides how that ends.
class Vehicle : public engine::Component {
public:
    using ActionState = VehicleActionState;
    enum class JourneyState { Forth, Back };

    static inline engine::Event<Vehicle*> OnVehicleAppeared, OnVehicleDisappeared, OnVehicleReturnedPool;

    Vehicle(engine::Node& visibleBody, PathFollower& follower, TrafficModule& traffic)
        : pathFollower(follower), trafficModule(traffic), body(visibleBody) {}

    void init(const VehicleJobData& job, int order);
    void init(std::string unitID, std::string session, int order);
    virtual void assignJob(const LogisticsJourney& journey, float totalSeconds);
    // Does nothing when it is back already.
    void returnToPool();
    void enableTurbo(bool on);

    bool canAppear() const;
    bool hasAppeared() const { return _appeared; }
    bool isDestinationReached() const;
    bool isBodyActive() const { return body.isActive(); }

    JourneyState journeyState() const { return _journeyState; }
    ActionState actionState() const { return _actionState; }
    int trafficOrder() const { return _trafficOrder; }
    MapType workingMap() const { return _workingMap; }
    const std::string& subVehicleID() const { return _subVehicleID; }
    const std::string& sessionID() const { return _sessionID; }

    PathFollower& pathFollower;
    TrafficModule& trafficModule;
    float speed = 10;
    // The seconds at the building, and those after each round trip.
    float visualJobTime_default = 5, visualJobTime_min = 1, endJourneyWaitTime = 2;
    bool useIndicator = true;

protected:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    void changeState(ActionState to);
    void appearIfPossible();
    void controlMove();
    double secondsLeft() const;
    // The speed that it aims for on a free road.
    virtual float topSpeed() const;

    // In real seconds since the start.
    double _completeJobTime = Never;
    float _speed = 0, _acceleration = 0;

private:
    void update() override;

    void reset();
    void enter(ActionState state);
    engine::Routine stayAtBuilding();
    engine::Routine waitAfterJourney();
    void resizeBody(float to, engine::Ease ease);
    void onMapLoaded(MapType map);
    void onInstantCompleteJob(const std::string& unitID);

    engine::Node& body;
    JourneyState _journeyState = JourneyState::Forth;
    ActionState _actionState = ActionState::Idle;
    int _trafficOrder = 0;
    MapType _workingMap = MapType::Common;
    std::string _subVehicleID, _sessionID;
    LogisticsJourney _logisticsJourney;
    VehicleIndicator* _indicator = nullptr;
    bool _inited = false, _appeared = false;
    // Its detectors have had a frame in which to see who else is at its start.
    bool _lookedAround = false;
};

} // namespace haulton
