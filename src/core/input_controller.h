#pragma once

#include "engine/base/record.h"
#include "engine/scene/singleton.h"

#include <array>
#include <optional>

namespace haulton {

ENGINE_ENUM(ControlMode, Swipe, Tap, Drag);
ENGINE_ENUM(InputType, Left, Right, Up, Down);

// The directions that one check of a frame leaves out.
struct IterateProfile {
    std::vector<InputType> ignoreTypes;
};

// How far a finger must move, in pixels at the reference density.
struct ControlProfile {
    ControlMode controlMode = ControlMode::Swipe;
    float inputXThreshold = 7;
    float inputYThreshold = 7;
};

// Turns the movement of a finger or the mouse into deltas, in pixels with y upwards, and hands them
// to one receiver. Taps do not come through here.
class InputController : public engine::Singleton<InputController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"More than 1 InputController. Destroy."};

    struct Options {
        ControlMode controlMode = ControlMode::Swipe;
        bool allowMultiDirectionalControl = true;
        // A second delta in one touch, but never twice the same way.
        bool allowDoubleDifferentInput = false;
        // Deltas keep coming while the finger is down.
        bool continuousSwipe = false;
        bool considerPalmSwipe = false;
        int iterateCount = 1;
        std::vector<IterateProfile> iterateProfiles;
        std::vector<ControlProfile> controlProfiles;
    };

    explicit InputController(Options settings) : options(std::move(settings)) {}

    // Nothing is read until there is a receiver.
    void setInputAction(std::function<void(engine::Vec2)> action) { _inputAction = std::move(action); }
    // Forgets the running touch, so that a pinch does not also pan.
    void forceReset();

    void setSensitivity(float to);
    float getSensitivity() const { return inputSensitivity; }
    float getMinSensitivity() const { return sensitivity_min; }
    float getMaxSensitivity() const { return sensitivity_max; }

    void changeControl(ControlMode mode);
    void nextControl();

    // The delta of the first arrow key that went down this frame or is held; it pans with no finger.
    static std::optional<engine::Vec2> arrowKeyStep();

private:
    static constexpr float sensitivity_min = 0.25f, sensitivity_max = 0.45f, sensitivity_default = 0.35f;
    static constexpr float _ReferenceDPI = 109;

    void onCreate() override;
    void update() override;
    void check();
    bool sendArrowKey();
    void sendTap();
    void calibrate(bool skipTouchDown);
    void computeSwipe();
    engine::Vec2 accept(engine::Vec2 moved) const;
    engine::Vec2 filter(engine::Vec2 delta) const;
    engine::Vec2 thresholds() const;

    Options options;
    float inputSensitivity = sensitivity_default;
    std::function<void(engine::Vec2)> _inputAction;
    std::array<engine::Vec2, 2> _input_initial{};
    engine::Vec2 _previousInput{0};
    std::size_t _touchCount = 0, _swipeID = 0;
    int _inputCount = 0, _iterateCount = 0;
    bool _canSwipe = true, _toCalibrate = false, _toDisableSwipe = false;
};

} // namespace haulton
