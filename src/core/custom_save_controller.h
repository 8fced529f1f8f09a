#pragma once

#include "engine/base/record.h"
#include "engine/base/run_local.h"

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace haulton {

// One record of a keyed store. What each field means is its feature's choice.
struct CustomSaveData {
    std::string ID;
    std::string type;
    float value_float = 0;
    int value_int = 0;
    std::string value_text;
    bool value_bool = false;
    engine::DateTime value_date;
    std::vector<int> values_int;
    ENGINE_FIELDS(ID, type, value_float, value_int, value_text, value_bool, value_date, values_int)
};

// The small store of one feature: a list of records, saved whole as one entry. Nothing is written
// until the feature calls save(). A record keeps its address until it is removed.
class CustomSaveController {
public:
    virtual ~CustomSaveController() = default;

    void save();
    std::list<CustomSaveData>& load();

    // A record with the same ID is replaced, and moves to the end.
    CustomSaveData& addCustomSaveData(CustomSaveData newData);
    void removeCustomSaveData(const std::string& ID);
    CustomSaveData* getCustomData(const std::string& ID, bool log = true);
    bool hasCustomData(const std::string& ID) const { return ID_customSaveData_map.contains(ID); }
    std::list<CustomSaveData>& getAllCustomSaveData() { return customData; }
    // For whoever has changed the list itself.
    void remapCustomSaveData();

protected:
    virtual std::string getSavePath() const = 0;
    void deleteEntry();

private:
    std::list<CustomSaveData> customData;
    std::unordered_map<std::string, std::list<CustomSaveData>::iterator> ID_customSaveData_map;
};

// A store that loads itself on first use. Store names its entry in SavePath.
template <class Store> class KeyedStore : public CustomSaveController {
public:
    static inline engine::RunLocal<Store> Instance;

    KeyedStore() { load(); }

    // Deletes the entry only: the records stay in memory and come back with the next save().
    static void DeleteSave() { Instance->deleteEntry(); }

private:
    std::string getSavePath() const final { return Store::SavePath; }
};

} // namespace haulton
