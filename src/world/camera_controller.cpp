#include "world/camera_controller.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "engine/scene/engine.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/canvas.h"
#include "engine/world3d/camera.h"
#include "world/map_layout.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float FirstZoomBlend = 0.1f;
constexpr float InfoFadeSeconds = 0.15f;

BoundProfile boundProfileOf(MapType map, float inset) {
    const MapLayout& layout = MapLayout::of(map);
    return {map,
            layout.bounds,
            layout.bounds + Vec4(inset, -inset, inset, -inset),
            {layout.center.x, 0, layout.center.y},
            layout.translateMultiplier_min,
            layout.translateMultiplier_max};
}

Vec3 clampedTo(Vec4 bounds, Vec3 point) {
    return {glm::clamp(point.x, bounds.x, bounds.y), point.y, glm::clamp(point.z, bounds.z, bounds.w)};
}

} // namespace

void CameraController::onCreate() {
    settings = &engine::document<CameraProfile>();
    boundProfile = boundProfileOf(MapsController::InitialMap, settings->boundsInset);
    node().position = _pos_target = boundProfile.center;

    mainCam = &node().spawn<engine::Camera>("mainCam");
    mainCam->node().rotation = engine::eulerRotation(engine::Camera::TownAngles);
    mainCam->orthographicSize = _fov_target = _fov_default = _fov_zoom = settings->fov_default;
    infoCam = &ui::Builder::sheet(*node().parent(), "infoCam", ui::Layer::World);
    _lerp_lerp_fov = settings->lerp_lerp_fov;
    _lerp_translate = settings->lerp_translate;
}

void CameraController::onEnable() {
    listen(MapsController::OnMapLoaded, &CameraController::onMapLoaded);
}

void CameraController::onMapLoaded(MapType map) {
    boundProfile = boundProfileOf(map, settings->boundsInset);
    cancelFocus();
    cancelFollow();
}

// The target moves on from where the camera was heading, not from where it is: taken from where it
// is, the way that the camera had still to go was dropped at each move, so that the ground fell
// behind a finger that moved on every frame and ran ahead of one on frames that came faster than
// the moves, as they do on a machine that steps twice for a slow draw.
void CameraController::move(float dx, float dy, float dz) {
    _lerp_translate = settings->lerp_translate;
    const Vec3 multiplier =
        zoomed(boundProfile.translateMultiplier_min, boundProfile.translateMultiplier_max, mainCam->orthographicSize);
    const float scale = CameraProfile::translateScreenHeight / static_cast<float>(engine::screen().size.y);
    const Vec3 way = alongGround(Vec2(dx, dz) * multiplier.x * scale) + engine::Up * multiplier.y * dy * scale;
    _pos_target = clampedTo(bounds(), _pos_target + way);
}

void CameraController::zoom(float amount) {
    _fov_target = _fov_zoom = std::clamp(mainCam->orthographicSize + settings->multiplier_zoom * amount,
                                         settings->fov_min, settings->fov_max);
    _pos_target = clampedTo(bounds(), _pos_target);
}

void CameraController::setUpFocus(CameraFocusType type) {
    const FocusProfile& profile = *engine::findBy(settings->focusProfiles, &FocusProfile::type, type);
    _currentFocusProfile = &profile;
    _isAlreadyFocusingOnObj = false;
    _onFocusDone = nullptr;
    _fov_target =
        profile.fov_max == FocusProfile::NoLimit ? profile.fov : std::min(mainCam->orthographicSize, profile.fov_max);
    _lerp_fov = FirstZoomBlend;
    _lerp_lerp_fov = profile.lerp_lerp_fov;
    if (profile.keepFOVUponCancelled) _fov_zoom = _fov_target;
}

// A follow goes on, and takes the target over; the hub ends it first.
void CameraController::focus(Vec3 point, CameraFocusType type, engine::Action onFocusDone) {
    setUpFocus(type);
    _focusPoint = point;
    _pos_target = focusTarget();
    _lerp_translate = _currentFocusProfile->lerp_translate;
    _onFocusDone = std::move(onFocusDone);
}

void CameraController::follow(engine::Node& obj, CameraFocusType type) {
    setUpFocus(type);
    _follow_obj = obj;
    _follow_obj_focusOffset = _currentFocusProfile->offset;
}

// A focus may have taken the camera beyond the bounds of the size that it goes back to, and it glides
// back into them at the pace of that focus: at the pace of a drag it jumped, up to a third of the
// screen in three frames, and a drag that began beyond them jumped the rest. A drag takes its own
// pace up again.
void CameraController::cancelFocus() {
    if (_currentFocusProfile) _lerp_translate = _currentFocusProfile->lerp_translate;
    _isAlreadyFocusingOnObj = false;
    _currentFocusProfile = nullptr;
    _onFocusDone = nullptr;
    _fov_target = _fov_zoom;
    _lerp_fov = FirstZoomBlend;
    _lerp_lerp_fov = settings->lerp_lerp_fov;
    _pos_target = clampedTo(boundsAt(_fov_target), _pos_target);
}

void CameraController::cancelFollow() {
    if (_currentFocusProfile) _pos_target = node().position;
    _isAlreadyFocusingOnObj = false;
    _follow_obj = nullptr;
    _currentFocusProfile = nullptr;
}

void CameraController::gotoCenter() {
    _pos_target = boundProfile.center;
    _fov_target = _fov_default;
}

void CameraController::enableInfoCam(bool on) {
    infoCam->ignoresInput = !on;
    infoCam->fadeTo(on ? 1 : 0, InfoFadeSeconds);
}

void CameraController::lateUpdate() {
    if (isFollowing()) _pos_target = clampedTo(bounds(), followTarget());
    checkArrival();
    translate();
    easeZoom();
    if (_isAlreadyFocusingOnObj && _currentFocusProfile->useAutoCancel) {
        _pos_target = node().position;
        autoCancelUponFocused();
    }
}

void CameraController::checkArrival() {
    if (!_currentFocusProfile || _isAlreadyFocusingOnObj) return;
    const Vec3 way = _pos_target - node().position;
    if (glm::dot(way, way) > _currentFocusProfile->sqrtDistDeterminedFocused) return;
    _doneFocusOffset = way;
    _isAlreadyFocusingOnObj = true;
    engine::runOnce(_onFocusDone);
}

void CameraController::translate() {
    Vec3& position = node().position;
    if (!_isAlreadyFocusingOnObj)
        position += (_pos_target - position) * _lerp_translate;
    else if (isFollowing())
        position = clampedTo(bounds(), followTarget() - _doneFocusOffset);
}

void CameraController::easeZoom() {
    _lerp_fov = std::lerp(_lerp_fov, 1.f, _lerp_lerp_fov);
    mainCam->orthographicSize = std::lerp(mainCam->orthographicSize, _fov_target, _lerp_fov);
}

// The point of the ground that puts the focused one where it belongs on the screen.
Vec3 CameraController::focusTarget() const {
    const Vec3 behind = groundBehind(_focusPoint + _currentFocusProfile->offset);
    if (!_currentFocusProfile->besidePanel) return behind;
    const float panelShare = ui::sideFrameWidth() / ui::canvas().scaler.canvasSize().y;
    return behind + alongGround({panelShare * _fov_target, 0});
}

Vec3 CameraController::followTarget() const {
    return groundBehind(_follow_obj->worldPosition() + _follow_obj_focusOffset);
}

// The camera's node lies on the ground, so it aims at a point above the ground from the ground behind it.
Vec3 CameraController::groundBehind(Vec3 aim) const {
    return aim - mainCam->forward() * (aim.y / mainCam->forward().y);
}

template <class Value> Value CameraController::zoomed(Value atNearest, Value atWidest, float size) const {
    const float zoomedOut = (size - settings->fov_min) / (settings->fov_max - settings->fov_min);
    return glm::mix(atNearest, atWidest, zoomedOut);
}

// The way over the ground that looks this long, to the right and up the screen.
Vec3 CameraController::alongGround(Vec2 onScreen) const {
    const Vec3 up = mainCam->up();
    const Vec3 away{up.x, 0, up.z};
    return mainCam->right() * onScreen.x + away / glm::dot(away, away) * onScreen.y;
}

Vec4 CameraController::bounds() const {
    return boundsAt(mainCam->orthographicSize);
}

Vec4 CameraController::boundsAt(float size) const {
    return zoomed(boundProfile.bounds_fov_min, boundProfile.bounds_fov_max, size);
}

} // namespace haulton
