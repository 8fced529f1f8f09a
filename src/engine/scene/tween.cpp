/*
 * Turns elapsed time into a progress from 0 to 1, bends it with an ease curve and hands it to a
 * function that changes a value. The tween functions at the end build such functions for a node's
 * position, scale or rotation, start them through the owner and set the node as target, so that a
 * tween stops once its node is gone. Those that go to a value overwrite it; those that add apply
 * just the change since their last step, and so can run side by side.
 */
#include "engine/scene/tween.h"

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

#include <numbers>
#include <optional>

namespace engine {
namespace {

using Shape = std::function<float(float)>;

template <class Value> Tween& tweenTo(Component& owner, Node& node, Value& value, Value to, float seconds) {
    const auto apply = [&value, to, from = std::optional<Value>()](float t) mutable {
        // Read on the first step rather than on creation, so after a delay the tween starts from
        // wherever the value is by then.
        if (!from) from = value;
        if constexpr (std::is_same_v<Value, Quat>)
            value = glm::slerp(*from, to, t);
        else
            value = glm::mix(*from, to, t);
    };
    return owner.tween(seconds, apply).target(node);
}

Tween& tweenAdding(Component& owner, Node& node, Vec3& value, Vec3 amount, float seconds, Shape shape) {
    const auto apply = [&value, amount, shape, added = 0.f](float t) mutable {
        const float share = shape(t);
        // Adds the difference to the last share: with an amount of 10, shares of 0.25 and then 0.5
        // add 2.5 twice. A falling share takes some away again.
        value += amount * (share - std::exchange(added, share));
    };
    return owner.tween(seconds, apply).target(node);
}

Tween& tweenTurning(Component& owner, Node& node, Vec3 degrees, float seconds, Shape shape) {
    const auto apply = [&node, degrees, shape, added = NoRotation](float t) mutable {
        const Quat turn = eulerRotation(degrees * shape(t));
        // Takes back the last turn before applying the new one, which leaves other changes to the
        // rotation in place. Normalizing keeps rounding errors from piling up over the frames.
        node.rotation = glm::normalize(node.rotation * glm::inverse(std::exchange(added, turn)) * turn);
    };
    return owner.tween(seconds, apply).target(node);
}

Shape swing(float seconds, int vibrato, float elasticity) {
    // At least one swing to either side: a vibrato of 10 gives 5 half-waves in 0.5 seconds, but 2
    // rather than 1 in 0.1.
    const float halfWaves = std::max(2.f, std::floor(static_cast<float>(vibrato) * seconds));
    return [=](float t) {
        // The factor 1 - t reaches 0 at the end, so nothing of the punch remains.
        const float wave = std::sin(t * halfWaves * std::numbers::pi_v<float>) * (1 - t);
        return wave < 0 ? wave * elasticity : wave;
    };
}

} // namespace

Tween::Tween(float seconds, std::function<void(float)> apply) : duration(seconds), applyValue(std::move(apply)) {}

Tween& Tween::ease(Ease to) {
    curve = to;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Time starts below zero, and advance does nothing until it has caught up.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::loops(int count, Loop kind) {
    loopCount = count;
    loopKind = kind;
    return *this;
}

Tween& Tween::unscaled() {
    ignoresScale = true;
    return *this;
}

Tween& Tween::target(const Object& object) {
    subject = object;
    // Tells a target that has gone from one that was never set, as the handle is null in both
    // cases.
    hasSubject = true;
    return *this;
}

Tween& Tween::onStart(Action action) {
    started = std::move(action);
    return *this;
}

Tween& Tween::onComplete(Action action) {
    completed = std::move(action);
    return *this;
}

void Tween::complete() {
    // Stopped first, so handles to this tween are already null when onComplete runs.
    stop();
    // Two yoyo loops end back at 0, three at 1. The end value skips the ease curve.
    const bool endsAtStart = loopCount == Forever || (loopKind == Loop::Yoyo && loopCount % 2 == 0);
    run(applyValue, endsAtStart ? 0.f : 1.f);
    runOnce(completed);
}

void Tween::advance() {
    // Ends without onComplete.
    if (hasSubject && !subject) return stop();
    elapsed += ignoresScale ? time().unscaledDelta : time().delta;
    if (elapsed < 0) return;
    runOnce(started);
    // The start action may have stopped this tween.
    if (isStopped()) return;
    // A duration of zero finishes here, before it could be divided by.
    if (duration <= 0 || (loopCount != Forever && elapsed + Time::Tolerance >= double{duration} * loopCount))
        return complete();

    const double laps = elapsed / duration;
    // With a duration of 0.5 and 0.8 elapsed, laps is 1.6: a yoyo is on its way back, and its
    // progress of 0.6 becomes 0.4.
    const bool returning = loopKind == Loop::Yoyo && std::fmod(laps, 2) >= 1;
    const auto progress = static_cast<float>(laps - std::floor(laps));
    if (applyValue) applyValue(applyEase(curve, returning ? 1 - progress : progress));
}

void stopTweens(const Object& target) {
    for (const auto& tween : Engine::current().scheduler.tweensOn(target)) stop(tween);
}

void completeTweens(const Object& target) {
    // Handles, because completing one tween may stop another in the list, whose handle then reads
    // as null.
    for (const auto& tween : Engine::current().scheduler.tweensOn(target))
        if (tween) tween->complete();
}

Tween& tweenMove(Component& owner, Node& node, Vec3 to, float seconds) {
    return tweenTo(owner, node, node.position, to, seconds);
}

Tween& tweenScale(Component& owner, Node& node, Vec3 to, float seconds) {
    return tweenTo(owner, node, node.scale, to, seconds);
}

Tween& tweenRotate(Component& owner, Node& node, Quat to, float seconds) {
    return tweenTo(owner, node, node.rotation, to, seconds);
}

Tween& tweenMoveBy(Component& owner, Node& node, Vec3 offset, float seconds) {
    return tweenAdding(owner, node, node.position, offset, seconds, std::identity{});
}

Tween& tweenScaleBy(Component& owner, Node& node, Vec3 growth, float seconds) {
    return tweenAdding(owner, node, node.scale, growth, seconds, std::identity{});
}

Tween& tweenRotateBy(Component& owner, Node& node, Vec3 degrees, float seconds) {
    return tweenTurning(owner, node, degrees, seconds, std::identity{});
}

Tween& punchPosition(Component& owner, Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The swing has its own shape over time, which another curve would distort.
    return tweenAdding(owner, node, node.position, punch, seconds, swing(seconds, vibrato, elasticity))
        .ease(Ease::Linear);
}

Tween& punchScale(Component& owner, Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return tweenAdding(owner, node, node.scale, punch, seconds, swing(seconds, vibrato, elasticity)).ease(Ease::Linear);
}

} // namespace engine
