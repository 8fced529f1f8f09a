#pragma once

#include "engine/world3d/particle_system.h"

#include <string>
#include <vector>

namespace haulton {

// The boxes that are opened before the player's eyes, and the effects around a truck on show.
struct ShowroomProfile {
    static constexpr auto File = "showroom.json";
    // Models for N, R, SR and SSR. Their loose pieces burst off, and the rest stays.
    using Boxes = std::vector<std::string>;
    using Effect = std::vector<engine::ParticleProfile>;

    Boxes list_vehicleDraw3DProfile;  // by the rank of the draw
    Boxes list_vehicleRank3DProfile;  // by the truck's own rank
    Boxes list_fragmentDraw3DProfile; // by the rank of the pack
    Effect openVfx, smokeVfx, getRewardVfx, upgradeVfx;
    ENGINE_FIELDS(list_vehicleDraw3DProfile, list_vehicleRank3DProfile, list_fragmentDraw3DProfile, openVfx, smokeVfx,
                  getRewardVfx, upgradeVfx)
};

} // namespace haulton
