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
    // Deletes the entry and loads again, which leaves the store empty, in memory and on the disk.
    void deleteSave();

protected:
    virtual std::string getSavePath() const = 0;

private:
    std::list<CustomSaveData> customData;
    std::unordered_map<std::string, std::list<CustomSaveData>::iterator> ID_customSaveData_map;
};

// A store that loads itself on first use. Store names its entry in SavePath.
template <class Store> class KeyedStore : public CustomSaveController {
public:
    using Record = std::list<CustomSaveData>;
    static inline engine::RunLocal<Store> Instance;

    KeyedStore() { load(); }

    // Records kept in memory would come back with the next save(), into a game that has begun again.
    static void DeleteSave() { Instance->deleteSave(); }

private:
    std::string getSavePath() const final { return Store::SavePath; }
};

} // namespace haulton
