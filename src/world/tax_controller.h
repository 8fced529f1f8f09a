#pragma once

#include "engine/scene/singleton.h"
#include "world/tax_profile.h"

namespace haulton {

// Turns a map's population into the coins that a truck fetches from its tax office.
class TaxController : public engine::Singleton<TaxController> {
public:
    int computeTax(MapType map) const;
    // The map whose tax is due first; Common, and the default date, while no tax office is bought.
    MapType getNextToBeCollectedTaxMap(engine::DateTime& dueDate) const;

    static std::string getTaxProfileID(MapType map, int buildingLv);
    const TaxProfile* getProfile(MapType map, int buildingLv) const;

private:
    void onCreate() override;

    engine::OrderedMap<std::string, TaxProfile> map_mapBuildingID_profile;
};

} // namespace haulton
