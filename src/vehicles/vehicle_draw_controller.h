#pragma once

#include "engine/scene/singleton.h"
#include "vehicles/vehicle_draw_profile.h"
#include "vehicles/vehicle_profile.h"

namespace haulton {

// Where every new truck comes from: a box, a draw within one rank, or a gift of one model.
class VehicleDrawController : public engine::Singleton<VehicleDrawController> {
public:
    // The box is null unless the truck came out of one.
    static inline engine::Event<const VehicleProfile&, VehicleDrawSource, const VehicleDrawProfile*> OnVehicleDrawn;

    // Null when no such box is sold.
    const VehicleDrawProfile* getProfile(VehicleDrawRank rank, CurrencyType currency) const;
    // In load order, but those priced in the given currency first.
    std::vector<const VehicleDrawProfile*> getAllProfiles(CurrencyType first = CurrencyType::None) const;
    bool hasEnoughCurrency(const VehicleDrawProfile& profile) const;

    // A rank by the box's odds, then any model of that rank. It charges only when it grants.
    void draw(const VehicleDrawProfile& profile, VehicleDrawSource source, bool free);
    // False when the rank has no model.
    bool draw(VehicleRank rank, VehicleDrawSource source, const VehicleDrawProfile* profile = nullptr);

    void gainVehicle(const VehicleProfile& model, VehicleDrawSource source,
                     const VehicleDrawProfile* profile = nullptr);
    // An unknown model is logged and grants nothing.
    void gainVehicle(const std::string& vehicleID, VehicleDrawSource source,
                     const VehicleDrawProfile* profile = nullptr);
};

} // namespace haulton
