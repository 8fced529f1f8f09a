/*
 * Presents a truck on a turning stand. The calls go in the order reset(), show(), release(): the
 * first empties and stops the stand, the second takes a truck from a pool, and the third starts
 * the turning and lets drags in. A drag replaces the running tween, and autoRotate() resumes after
 * a rest.
 */
#include "vehicles/views/turntable.h"

#include "core/game_controller.h"
#include "core/pool_system.h"
#include "engine/scene/tween.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"

namespace haulton {
namespace {

using engine::Vec3;

constexpr float HalfTurnSeconds = 10, RestSeconds = 2;
// The room for a truck: from corner to corner, and upwards.
constexpr float Span = 4.7f, Headroom = 2.7f;

void buildDisplayModel(engine::Node& node, const std::string& vehicleID) {
    if (!engine::hasModel(vehicleID)) return;
    const engine::Bounds bounds = engine::modelBounds(vehicleID);
    const Vec3 size = bounds.size();
    // The diagonal counts, not the length, because the truck is seen from every side as it turns.
    // A model 3 wide, 2 high and 4 long has a diagonal of 5, so the fit is the smaller of 0.94 and
    // 1.35.
    const float fit = std::min(Span / std::hypot(size.x, size.z), Headroom / size.y);
    engine::Node& body = node.spawn<engine::MeshRenderer>("body", vehicleID).node();
    body.scale = Vec3(fit);
    // Puts the middle of the model over the stand's axis so that it does not swing round. Height
    // is left alone.
    body.position = bounds.center() * Vec3(-fit, 0, -fit);
}

} // namespace

void Turntable::onCreate() {
    node().spawn<engine::MeshRenderer>("base", "turntable_base");
    t_stand = &node().spawn<engine::MeshRenderer>("stand", "turntable").node();
    t_rewardPosition = &t_stand->addChild("reward");
}

void Turntable::onEnable() {
    listen(GameController::OnInputDone, &Turntable::onInputDone);
}

void Turntable::halt() {
    released = false;
    // A turn still due after a drag would otherwise set the halted stand moving again.
    cancelCalls();
    stopOwnTweens();
}

void Turntable::reset(float yaw) {
    halt();
    if (const auto shown = std::exchange(_currentVehicle, nullptr)) shown->returnToPool();
    t_stand->rotation = engine::eulerRotation({0, yaw, 0});
}

void Turntable::show(const std::string& vehicleID) {
    // Each vehicle has a pool of its own, added when it is first shown. A truck already on the
    // stand is not given back here, which is why reset() comes first.
    const std::string pool = vehicleID + "_display";
    if (!PoolSystem::HasPool(pool))
        PoolSystem::Instance->addPool({pool, [vehicleID](engine::Node& made) { buildDisplayModel(made, vehicleID); }});
    _currentVehicle = PoolSystem::GetObject<PoolObject>(pool);
    if (_currentVehicle) _currentVehicle->node().setParent(*t_rewardPosition);
}

void Turntable::release() {
    released = true;
    autoRotate();
}

void Turntable::autoRotate() {
    stopOwnTweens();
    // Half a turn in 10 seconds is 18 degrees a second; each completed half starts the next.
    engine::tweenRotateBy(*this, *t_stand, {0, 180, 0}, HalfTurnSeconds)
        .ease(engine::Ease::Linear)
        .unscaled()
        .onComplete([this] { autoRotate(); });
}

// The near side goes with the finger: a yaw that grows turns the stand anticlockwise seen from above,
// which carries its side that faces the camera to the right.
void Turntable::onInputDone(engine::Vec2 delta) {
    if (!released) return;
    stopOwnTweens();
    // Only sideways movement counts: a delta.x of 30 adds 30 degrees of yaw.
    t_stand->rotation *= engine::eulerRotation({0, delta.x, 0});
    callAfter(RestSeconds, &Turntable::autoRotate);
}

} // namespace haulton
