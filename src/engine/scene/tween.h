#pragma once

#include "engine/base/action.h"
#include "engine/base/math.h"
#include "engine/scene/ease.h"
#include "engine/scene/task.h"

namespace engine {

class Component;
class Node;

// Drives a value from 0 to 1 over a time. It ends with its owner and with its target.
//     engine::tweenScale(*this, icon, Vec3(1.2f), 0.3f).ease(Ease::OutBack).onComplete(...);
class Tween final : public Task {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween(float seconds, std::function<void(float)> apply);

    Tween& ease(Ease to);
    Tween& delay(float seconds);
    Tween& loops(int count, Loop kind = Loop::Yoyo);
    // Ignores the time scale.
    Tween& unscaled();
    // What is being animated, for stopTweens and completeTweens.
    Tween& target(const Object& object);
    Tween& onStart(Action action);
    Tween& onComplete(Action action);

    bool animates(const Object& object) const { return subject.get() == &object; }
    // Jumps to the end; an endless tween goes back to where it began.
    void complete();
    void advance() override;

private:
    float duration;
    std::function<void(float)> applyValue;
    Ease curve = DefaultEase;
    double elapsed = 0;
    int loopCount = 1;
    Loop loopKind = Loop::Restart;
    bool ignoresScale = false;
    bool hasSubject = false;
    Handle<const Object> subject;
    Action started, completed;
};

void stopTweens(const Object& target);
void completeTweens(const Object& target);

// To a local value, from the one that the node has when the tween starts.
Tween& tweenMove(Component& owner, Node& node, Vec3 to, float seconds);
Tween& tweenScale(Component& owner, Node& node, Vec3 to, float seconds);
Tween& tweenRotate(Component& owner, Node& node, Quat to, float seconds);

// These add to whatever else changes the node meanwhile.
Tween& tweenMoveBy(Component& owner, Node& node, Vec3 offset, float seconds);
Tween& tweenScaleBy(Component& owner, Node& node, Vec3 growth, float seconds);
Tween& tweenRotateBy(Component& owner, Node& node, Vec3 degrees, float seconds);

// A swing that dies away and leaves the node as it was. `vibrato` is its half-waves a second, and
// `elasticity` how far it swings to the other side.
Tween& punchPosition(Component& owner, Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween& punchScale(Component& owner, Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

} // namespace engine
