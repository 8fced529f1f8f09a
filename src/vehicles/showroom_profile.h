#pragma once

#include "engine/world3d/particle_system.h"
#include "features/frag_purchase.h"
#include "vehicles/vehicle_draw_profile.h"

#include <string>
#include <vector>

namespace haulton {

// A box's model. Its loose pieces burst off, and the rest stays.
struct DrawVehicle3DProfile {
    VehicleDrawRank drawRank = VehicleDrawRank::N;
    std::string go_model;
    ENGINE_FIELDS(drawRank, go_model)
};

template <class Rank> struct BoxOfRank {
    Rank rank = Rank::N;
    std::string go_model;
    ENGINE_FIELDS(rank, go_model)
};
using DrawVehicleByRank3DProfile = BoxOfRank<VehicleRank>;
using DrawFragment3DProfile = BoxOfRank<FragPurchaseRank>;

// The boxes that are opened before the player's eyes, and the effects around a truck on show.
struct ShowroomProfile {
    static constexpr auto File = "showroom.json";
    using Effect = std::vector<engine::ParticleProfile>;

    std::vector<DrawVehicle3DProfile> list_vehicleDraw3DProfile;
    std::vector<DrawVehicleByRank3DProfile> list_vehicleRank3DProfile; // for a truck that came out of no draw
    std::vector<DrawFragment3DProfile> list_fragmentDraw3DProfile;
    Effect openVfx, smokeVfx, getRewardVfx, upgradeVfx;
    ENGINE_FIELDS(list_vehicleDraw3DProfile, list_vehicleRank3DProfile, list_fragmentDraw3DProfile, openVfx, smokeVfx,
                  getRewardVfx, upgradeVfx)
};

} // namespace haulton
