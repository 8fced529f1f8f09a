#pragma once

#include "engine/scene/singleton.h"
#include "world/camera_profile.h"
#include "world/map_type.h"

namespace engine {
class Camera;
}
namespace ui {
class Widget;
}

namespace haulton {

// Moves the camera over the city. Its node lies on the ground, at the middle of the screen. What the
// player may do with it at any moment is for GameController to say.
class CameraController : public engine::Singleton<CameraController> {
public:
    // On every frame for which a focus that ends by itself has arrived and is not cancelled.
    static inline engine::Event<> autoCancelUponFocused;

    // By a drag of that many pixels, to the right and up the screen; the camera eases after it.
    void move(float dx, float dy, float dz);
    // A positive amount zooms out.
    void zoom(float amount);
    // The callback runs once, on arrival, unless the focus was cancelled or replaced before.
    void focus(engine::Vec3 point, CameraFocusType type, engine::Action onFocusDone);
    void cancelFocus();
    void follow(engine::Node& obj, CameraFocusType type);
    void cancelFollow();
    void gotoCenter();
    void enableInfoCam(bool on);

    bool isFocusing(CameraFocusType type) const { return _currentFocusProfile && _currentFocusProfile->type == type; }

    engine::Camera* mainCam = nullptr;
    // The sheet for all that floats over the city. It is out of sight while something is inspected.
    ui::Widget* infoCam = nullptr;

private:
    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;
    void onMapLoaded(MapType map);

    void setUpFocus(CameraFocusType type);
    void checkArrival();
    void translate();
    void easeZoom();
    bool isFollowing() const { return _follow_obj && _follow_obj->isActive(); }
    engine::Vec3 focusTarget() const;
    engine::Vec3 followTarget() const;
    engine::Vec3 groundBehind(engine::Vec3 aim) const;
    engine::Vec3 alongGround(engine::Vec2 onScreen) const;
    engine::Vec4 bounds() const;
    engine::Vec4 boundsAt(float size) const;
    // Between the two values of a bound profile, by the size.
    template <class Value> Value zoomed(Value atNearest, Value atWidest, float size) const;

    const CameraProfile* settings = nullptr;
    BoundProfile boundProfile;
    engine::Vec3 _pos_target{0}, _focusPoint{0}, _doneFocusOffset{0}, _follow_obj_focusOffset{0};
    // The size that the camera eases to, the player's own, which comes back after a focus, and the
    // overview's, which the player's own outlasts.
    float _fov_target = 0, _fov_zoom = 0, _fov_default = 0;
    float _lerp_fov = 1, _lerp_lerp_fov = 0, _lerp_translate = 0;
    bool _isAlreadyFocusingOnObj = false;
    const FocusProfile* _currentFocusProfile = nullptr;
    engine::Action _onFocusDone;
    engine::Handle<engine::Node> _follow_obj;
};

} // namespace haulton
