#pragma once

#include "engine/scene/component.h"

namespace haulton {

// Lets the player spin a model by dragging sideways across it. It follows the finger softly, and
// after the release runs on at the finger's last speed until it has slowed to a stop.
class RotateByTouch : public engine::Component {
public:
    // Whether a pointer at this pixel is on the model.
    using HitTest = std::function<bool(engine::Vec2)>;

    RotateByTouch(engine::Node& toTurn, HitTest isOnModel) : rotator(toTurn), isHit(std::move(isOnModel)) {}

    float dragAngleMin = 2.5f;  // degrees of drag before the model follows
    float sensitivity = 0.003f; // distance for each pixel
    float radius = 3;           // turns that distance into an angle
    float angularAcc = -100;
    float angleLerp = 0.3f;
    engine::Action onDragStarted, onDragEnded, onAutoRotateStarted, onAutoRotateEnded;

    void enableTouch(bool flag);
    bool dragInEffect() const { return following; }
    bool isAutoRotating() const { return spinning; }

private:
    void update() override;
    void onDisable() override;
    void startDrag(float x);
    void drag(float x);
    void release();
    void stopSpin();

    engine::Node& rotator;
    HitTest isHit;
    bool _enabledTouch = true, dragging = false, following = false, spinning = false;
    float _signedDraggedAngle = 0, _lerpedAngle = 0;
    float _angle = 0, _time = 0; // of a spin that began at the last speed
    float _dragDist_start = 0;
    double _dragTime_start = 0;
    engine::Handle<engine::Task> _tweener;
};

} // namespace haulton
