#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ease.h"

namespace haulton {

// Components that keep their node moving by themselves, in the city or in the UI.

// A hop now and then, to catch the eye.
class AutoBounding : public engine::Component {
public:
    struct Settings {
        float duration = 1;
        float stopDuration = 4;
        int vibratio = 3;
        engine::Vec2 punchV{0, 10}; // y is upwards
    };

    AutoBounding() = default;
    explicit AutoBounding(Settings chosen) : settings(chosen) {}

private:
    void onCreate() override { bounce(); }
    void bounce();

    Settings settings;
};

// Spins about z.
class AutoRotate : public engine::Component {
public:
    explicit AutoRotate(float degreesPerSecond = 1) : speed(degreesPerSecond) {}

private:
    void update() override;

    float speed;
    float angle = 0;
};

// Pulses for as long as it is enabled.
class AutoScalePingPong : public engine::Component {
public:
    struct Settings {
        float duration = 1;
        engine::Vec3 scaleSize{0.8f};
        engine::Ease easeType = engine::Ease::InSine;
    };

    AutoScalePingPong() = default;
    explicit AutoScalePingPong(Settings chosen) : settings(chosen) {}

private:
    void onEnable() override;
    void onDisable() override;

    Settings settings;
};

ENGINE_ENUM(TweenType, LocalMoveBy, BlendableLocalRotateBy, localScaleBy, localPunchScaleBy, LocalRotateBy,
            LocalSelfRotate);

// One endless movement, back and forth or round and round.
class TweenObject : public engine::Component {
public:
    enum class Axis { x, y, z };

    struct Settings {
        TweenType tweenType = TweenType::LocalMoveBy;
        engine::Ease easeType = engine::Ease::InOutSine;
        engine::Vec3 value_vector3{0};
        engine::Vec3 value_vector3_2{0}; // how much localPunchScaleBy grows
        Axis selfRotate_direction = Axis::x;
        bool clockwise = true;
        float duration = 1;
        float delay = 0;
    };

    explicit TweenObject(Settings chosen) : settings(chosen) {}

private:
    void onStart() override;
    void spin();

    Settings settings;
};

// Keeps its node turned towards the main camera.
class LookAtMainCamera : public engine::Component {
public:
    engine::Vec3 angleOffset{0, 180, 0};
    engine::Handle<engine::Node> alsoChangeThis;

private:
    void lateUpdate() override;
};

} // namespace haulton
