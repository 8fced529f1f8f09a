#pragma once

#include "core/game_data.h"
#include "core/xml_serializer.h"
#include "engine/base/run_local.h"

namespace haulton {

// Owns the main record and stores the per-entity records beside it. Whoever changes a record saves
// it at once; the writes of one frame reach the disk together.
//
// A per-entity record has an ID (a field or a method), which is its entry's name, and names the
// list of the main record that indexes it:
//     static constexpr auto Index = &GameData::productData;
class GameSave {
public:
    static constexpr auto SavePath = "__GCS";
    // Where an earlier version kept the indexes of the main record; loading folds them back into it.
    static constexpr auto EarlierIndexesPath = "__GCI";
    static constexpr int SaveVersion = 1;

    // Loaded, or made anew, on first use. Its address lasts for the run.
    struct MainRecord {
        GameData& operator*() const;
        GameData* operator->() const { return &**this; }
    };
    static constexpr MainRecord CurrentGameData{};

    // When set, it may forbid saving.
    static inline engine::RunLocal<std::function<bool()>> CheckProceedSave;

    // Throws engine::SaveError when the main record is there but cannot be read.
    static GameData& LoadGameData();
    // The main record as stored, also from a save of an earlier version; empty when there is none or
    // it cannot be read.
    static std::optional<GameData> ReadGameData();
    static void SaveCore(bool markDirty, bool bypassProceedSaveCheck);

    template <class Record> static void SaveGameData(const Record& toBeSaved) {
        saveEntity(entryName(toBeSaved), Record::Index, engine::toJson(toBeSaved));
    }
    // Empty when there is no such entry.
    template <class Record> static std::optional<Record> LoadGameData(const std::string& ID) {
        return XMLSerializer::Deserialize<Record>(ID);
    }
    // Removes the record's entry and takes it off its index.
    template <class Record> static void DeleteGameData(const Record& toBeDeleted) {
        deleteEntity(entryName(toBeDeleted), Record::Index);
    }
    // The stored record with the ID of this one; when there is none, this one, saved at once.
    template <class Record> static Record LoadOrCreate(Record fresh) {
        const std::string ID = entryName(fresh);
        // Loading one that is listed but gone leaves a warning in the log.
        const bool isKnown = XMLSerializer::Exists(ID) || isListed(ID, Record::Index);
        if (!isKnown || !XMLSerializer::DeserializeInto(ID, fresh)) SaveGameData(fresh);
        return fresh;
    }

    // The full reset. Every feature store is left empty; records that controllers hold in memory come
    // back with their next save.
    static void DeleteSave();
    static void DeleteCustomSaves();

    template <class Record> static std::string entryName(const Record& record) {
        if constexpr (requires { record.ID(); })
            return record.ID();
        else
            return record.ID;
    }

private:
    static bool isListed(const std::string& ID, GameData::Index GameData::*index);
    static void saveEntity(const std::string& ID, GameData::Index GameData::*index, const std::string& json);
    static void deleteEntity(const std::string& ID, GameData::Index GameData::*index);
};

} // namespace haulton
