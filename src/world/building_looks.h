#pragma once

#include "engine/world3d/particle_system.h"
#include "world/building_profile.h"

namespace haulton {

// Which model a building shows, and its effects.
struct BuildingLooks {
    static constexpr auto File = "building_looks.json";
    static constexpr int ResidenceTiers = 5;

    // Colours of the palette, which the plots take in turn.
    std::vector<std::string> residenceColors;
    // The models whose loose pieces turn like sails.
    std::vector<std::string> mills;
    engine::ParticleProfile vfx_build, vfx_appearanceChange;
    ENGINE_FIELDS(residenceColors, mills, vfx_build, vfx_appearanceChange)

    // The map is the one that it stands on, also for a shared building.
    std::string body(const BuildingProfile& building, MapType map, const std::string& appearanceID) const;
    static std::string site(const BuildingProfile& building);
};

} // namespace haulton
