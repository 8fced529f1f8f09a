/*
 * Joins the indexes of the main record into one list of entry names, which the full reset uses to
 * delete the per-entity records.
 */
#include "core/game_data.h"

namespace haulton {

// An index added to GameData must be added here too, or the reset leaves its entries behind.
std::vector<std::string> GameData::indexedEntries() const {
    std::vector<std::string> all;
    for (const Index* index :
         {&manufactureData, &manufactureTypeData, &mapData, &vehicleData, &vehicleJobData, &buildingMissionData,
          &buildingData, &productData, &driverPurchaseData, &fragPurchaseData, &buildingMissionMasterMapData})
        all.insert(all.end(), index->begin(), index->end());
    return all;
}

} // namespace haulton
