#include "core/custom_save_controller.h"

#include "core/xml_serializer.h"
#include "engine/base/log.h"

namespace haulton {

void CustomSaveController::save() {
    XMLSerializer::Serialize(getSavePath(), customData);
}

std::list<CustomSaveData>& CustomSaveController::load() {
    if (!XMLSerializer::Exists(getSavePath())) {
        customData.clear();
        save();
        engine::log::info("CustomSave: new save: {0}", getSavePath());
    }
    // One that cannot be read leaves the store empty; the save's check when it opens keeps that from a game.
    customData =
        XMLSerializer::Deserialize<std::list<CustomSaveData>>(getSavePath()).value_or(std::list<CustomSaveData>{});
    remapCustomSaveData();
    return customData;
}

CustomSaveData& CustomSaveController::addCustomSaveData(CustomSaveData newData) {
    if (!hasCustomData(newData.ID)) {
        const auto added = customData.insert(customData.end(), std::move(newData));
        ID_customSaveData_map.emplace(added->ID, added);
        return *added;
    }
    engine::log::info("Already have custom save with ID {0}. Overwrite.", newData.ID);
    // The first of that ID takes the new record's place at the end, the last of that ID, and keeps its
    // address.
    const auto first = std::ranges::find(customData, newData.ID, &CustomSaveData::ID);
    customData.splice(customData.end(), customData, first);
    ID_customSaveData_map[newData.ID] = first;
    *first = std::move(newData);
    return *first;
}

void CustomSaveController::removeCustomSaveData(const std::string& ID) {
    const auto found = ID_customSaveData_map.find(ID);
    if (found == ID_customSaveData_map.end()) return;
    engine::log::info("Remove custom save: {0}", ID);
    customData.erase(found->second);
    remapCustomSaveData();
}

CustomSaveData* CustomSaveController::getCustomData(const std::string& ID, bool log) {
    if (hasCustomData(ID)) return &*ID_customSaveData_map.at(ID);
    if (log) engine::log::warning("No Custom Save Data with ID {0} found.", ID);
    return nullptr;
}

// Of records with one ID, the last is the one found.
void CustomSaveController::remapCustomSaveData() {
    ID_customSaveData_map.clear();
    for (auto record = customData.begin(); record != customData.end(); ++record)
        ID_customSaveData_map.insert_or_assign(record->ID, record);
}

void CustomSaveController::deleteSave() {
    XMLSerializer::DeleteFile(getSavePath());
    load();
}

} // namespace haulton
