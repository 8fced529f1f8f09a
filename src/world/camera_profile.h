#pragma once

#include "engine/base/math.h"
#include "engine/base/record.h"
#include "world/map_type.h"

namespace haulton {

ENGINE_ENUM(CameraFocusType, Building, Vehicle, Area);

// How the camera closes in on one kind of thing. A "fov" is half the height of the view, in world units.
struct FocusProfile {
    static constexpr float NoLimit = -1;

    CameraFocusType type = CameraFocusType::Building;
    engine::Vec3 offset{0};
    // Centres the thing in the room that a side panel leaves, on a screen of any shape.
    bool besidePanel = false;
    float fov = 0;
    // With a limit the camera only zooms in, that far at most, and `fov` is not used.
    float fov_max = NoLimit;
    float lerp_lerp_fov = 0.1f;
    float lerp_translate = 0.2f;
    // The squared distance at which the camera has arrived.
    float sqrtDistDeterminedFocused = 3;
    // The zoom of the focus becomes the player's own.
    bool keepFOVUponCancelled = false;
    bool useAutoCancel = false;
    ENGINE_FIELDS(type, offset, besidePanel, fov, fov_max, lerp_lerp_fov, lerp_translate, sqrtDistDeterminedFocused,
                  keepFOVUponCancelled, useAutoCancel)
};

// Where the camera may look on one map: (x min, x max, z min, z max) at the nearest and the widest zoom.
struct BoundProfile {
    MapType map = MapType::Common;
    engine::Vec4 bounds_fov_min{0}, bounds_fov_max{0};
    engine::Vec3 center{0};
    // What a drag moves the camera's target by, per pixel of a screen `CameraProfile::translateScreenHeight`
    // high, at the nearest and the widest zoom: x across and along the ground, y up.
    engine::Vec3 translateMultiplier_min{-0.2f, 0.2f, -0.2f}, translateMultiplier_max{-0.8f, 0.2f, -0.8f};
};

struct CameraProfile {
    static constexpr auto File = "camera.json";
    // A drag on a screen of another height is scaled to this one, so that it pans by the same share
    // of the view everywhere.
    static constexpr float translateScreenHeight = 1080;

    float fov_default = 14, fov_min = 6, fov_max = 22;
    float multiplier_zoom = 7;
    // The share of the way that a frame covers, and how fast the zoom's share grows to 1.
    float lerp_translate = 0.2f, lerp_lerp_fov = 0.1f;
    // How far a map's bounds draw in at the widest zoom, which shows that much more beyond them.
    float boundsInset = 0;
    std::vector<FocusProfile> focusProfiles;
    ENGINE_FIELDS(fov_default, fov_min, fov_max, multiplier_zoom, lerp_translate, lerp_lerp_fov, boundsInset,
                  focusProfiles)
};

} // namespace haulton
