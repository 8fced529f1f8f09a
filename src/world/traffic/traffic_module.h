#pragma once

#include "engine/scene/component.h"

namespace haulton {

class Vehicle;
class VehicleBody;
class VehicleDetector;

// A driver's eyes: whether the vehicle may move, must slow down, or may appear where its path begins.
// Of two vehicles that wait for each other, the one with the highest traffic order drives on.
class TrafficModule : public engine::Component {
public:
    // Where the vehicle's two ends are, along its z axis.
    TrafficModule(float rear, float front) : tail(rear), nose(front) {}

    void init(Vehicle& vehicle);
    void reset();
    // Without its bodies a vehicle is in nobody's way, and looks for room to appear.
    void enableBodies(bool on);
    // In each frame of driving. Turns the detectors into the bend, away from what stands beside it.
    void lookAhead();

    bool canMove() const { return !isHeldUp(&TrafficModule::detector_brake); }
    bool shouldDecelerate() const { return isHeldUp(&TrafficModule::detector_deceleration); }
    float getDecelerateTargetSpeed() const;
    bool canAppear() const;

private:
    using Detector = VehicleDetector* TrafficModule::*;
    // To drive on although another vehicle is in the way. The greater one is the better.
    struct Claim {
        bool isCrossing;
        int trafficOrder;
        auto operator<=>(const Claim&) const = default;
    };

    void onCreate() override;
    bool isHeldUp(Detector detector) const;
    bool goesBefore(const Vehicle& other, Detector detector) const;
    Claim claimAgainst(const Vehicle& other) const;
    bool isHoldingUp(const Vehicle& other, Claim own, std::vector<const Vehicle*>& asked) const;
    bool isOppositeAndSeparated(const Vehicle& other) const;

    const float tail, nose;
    engine::Node* eyes = nullptr;
    VehicleDetector *detector_brake = nullptr, *detector_deceleration = nullptr, *detector_wholeBody = nullptr;
    VehicleBody *body_back = nullptr, *body_front = nullptr, *body_waiting = nullptr;
    Vehicle* _vehicle = nullptr;
    float secondsBlocked = 0;
};

} // namespace haulton
