#include "world/traffic/traffic_module.h"

#include "engine/base/lists.h"
#include "engine/scene/engine.h"
#include "vehicles/vehicle.h"
#include "vehicles/vehicle_detector.h"
#include "world/path_follower.h"

namespace haulton {
namespace {

using engine::Vec3;

constexpr float _AlignAngle = 35;
constexpr float _NextLaneSqrDist = 1.95f * 1.95f;
constexpr float SameWayCosine = 0.7f;
constexpr float CrawlSpeed = 2;
// The seconds after which a vehicle pushes into a queue that never lets it in.
constexpr float Patience = 12;

constexpr float BodyWidth = 1.3f, SightWidth = 1.5f;
// From the nose: where a vehicle stops, and where it begins to slow down.
constexpr float BrakeGap = 1.2f, DecelerationGap = 3.4f;
// Nobody pulls out right in front of another.
constexpr float RoomBehind = 3;

Vec3 headingOf(const Vehicle& vehicle) {
    return vehicle.node().worldRotation() * engine::Forward;
}

// A box on a node of its own, from here to there along the vehicle.
template <class Box> Box* addBox(engine::Node& parent, std::string name, float width, float from, float to) {
    return &parent.spawn<Box>(std::move(name), Vec3(0, 0, (from + to) / 2), Vec3(width, 1, to - from));
}

} // namespace

void TrafficModule::onCreate() {
    eyes = &node().addChild("eyes");
    // It begins inside the vehicle, so that two that have come to one spot part again.
    detector_brake = addBox<VehicleDetector>(*eyes, "detector_brake", SightWidth, nose - 0.3f, nose + BrakeGap);
    detector_deceleration =
        addBox<VehicleDetector>(*eyes, "detector_deceleration", SightWidth, nose, nose + DecelerationGap);
    detector_wholeBody =
        addBox<VehicleDetector>(node(), "detector_wholeBody", SightWidth, tail - RoomBehind, nose + BrakeGap);
    detector_wholeBody->seesHiddenVehicles = true;
    body_back = addBox<VehicleBody>(node(), "body_back", BodyWidth, tail, 0);
    body_front = addBox<VehicleBody>(node(), "body_front", BodyWidth, 0, nose);
    body_waiting = addBox<VehicleBody>(node(), "body_waiting", BodyWidth, tail, nose);
}

void TrafficModule::init(Vehicle& vehicle) {
    _vehicle = &vehicle;
    for (VehicleDetector* detector : {detector_brake, detector_deceleration, detector_wholeBody})
        detector->init(vehicle);
    for (VehicleBody* body : {body_back, body_front, body_waiting}) body->init(vehicle);
}

void TrafficModule::reset() {
    for (VehicleDetector* detector : {detector_brake, detector_deceleration, detector_wholeBody}) detector->reset();
    eyes->rotation = engine::NoRotation;
    secondsBlocked = 0;
}

void TrafficModule::enableBodies(bool on) {
    body_back->setActive(on);
    body_front->setActive(on);
    body_waiting->setActive(!on);
    detector_wholeBody->setActive(!on);
}

void TrafficModule::lookAhead() {
    secondsBlocked = detector_brake->isAnyVehicleDetected() ? secondsBlocked + engine::time().delta : 0;
    const Vec3 ahead = _vehicle->pathFollower.pointAhead(nose + BrakeGap);
    eyes->setWorldRotation(engine::lookRotation(ahead - node().worldPosition()));
}

bool TrafficModule::goesBefore(const Vehicle& other, Detector detector) const {
    return _vehicle->trafficOrder() >= other.trafficOrder() &&
           engine::contains((other.trafficModule.*detector)->detectedVehicles, _vehicle);
}

bool TrafficModule::isHeldUp(Detector detector) const {
    return std::ranges::any_of((this->*detector)->detectedVehicles, [&](const Vehicle* other) {
        if (isOppositeAndSeparated(*other) || goesBefore(*other, detector)) return false;
        if (detector != &TrafficModule::detector_brake) return true;
        const Claim claim = claimAgainst(*other);
        std::vector<const Vehicle*> asked;
        return !(claim.isCrossing && secondsBlocked > Patience) && !isHoldingUp(*other, claim, asked);
    });
}

// Driving on gains nothing for one that only stands in a queue, so those that wait to cross come first.
TrafficModule::Claim TrafficModule::claimAgainst(const Vehicle& other) const {
    return {glm::dot(headingOf(*_vehicle), headingOf(other)) < SameWayCosine, _vehicle->trafficOrder()};
}

// Whether the other waits for this vehicle through a chain of others, none with a better claim. Three
// or more can lock each other in a ring, which just one of them must break.
bool TrafficModule::isHoldingUp(const Vehicle& other, Claim own, std::vector<const Vehicle*>& asked) const {
    if (&other == _vehicle) return true;
    const TrafficModule& theirs = other.trafficModule;
    if (other.actionState() != Vehicle::ActionState::Moving || !engine::addOnce(asked, &other)) return false;
    return std::ranges::any_of(theirs.detector_brake->detectedVehicles, [&](const Vehicle* next) {
        return !theirs.isOppositeAndSeparated(*next) && !theirs.goesBefore(*next, &TrafficModule::detector_brake) &&
               theirs.claimAgainst(*next) <= own && isHoldingUp(*next, own, asked);
    });
}

bool TrafficModule::isOppositeAndSeparated(const Vehicle& other) const {
    // On level ground two forward axes differ by as much as the two right axes.
    const Vec3 forward = headingOf(*_vehicle);
    const Vec3 difference = forward - headingOf(other);
    if (glm::dot(difference, difference) < _NextLaneSqrDist) return false;
    const Vec3 toOther = other.node().worldPosition() - node().worldPosition();
    return glm::dot(forward, toOther) < glm::length(toOther) * std::cos(glm::radians(_AlignAngle));
}

float TrafficModule::getDecelerateTargetSpeed() const {
    if (!detector_deceleration->isAnyVehicleDetected()) return CrawlSpeed;
    float lowest = std::numeric_limits<float>::max();
    for (const Vehicle* other : detector_deceleration->detectedVehicles)
        lowest = std::min(lowest, other->pathFollower.speed);
    return std::min(std::max(lowest, CrawlSpeed), _vehicle->speed);
}

bool TrafficModule::canAppear() const {
    return std::ranges::all_of(detector_wholeBody->detectedVehicles, [](const Vehicle* other) {
        return other->actionState() == Vehicle::ActionState::WaitForStart;
    });
}

} // namespace haulton
