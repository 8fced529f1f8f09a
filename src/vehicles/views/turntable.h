#pragma once

#include "engine/scene/component.h"

#include <string>

namespace haulton {

class PoolObject;

// A platform on a stage that shows off one truck. It turns by itself, follows a drag, stops where the
// finger left it, and takes up its own turning again once it has been left alone.
class Turntable : public engine::Component {
public:
    engine::Node* t_stand = nullptr;
    // The truck's parent, which whoever presents it may move and scale.
    engine::Node* t_rewardPosition = nullptr;

    // Stands still at that angle, in degrees, without a truck and deaf to drags.
    void reset(float yaw = 0);
    // Scaled to suit the platform.
    void show(const std::string& vehicleID);
    // Lets it turn, and be turned.
    void release();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { halt(); }
    void halt();
    void autoRotate();
    void onInputDone(engine::Vec2 delta);

    engine::Handle<PoolObject> _currentVehicle;
    bool released = false;
};

} // namespace haulton
