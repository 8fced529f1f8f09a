/*
 * Keeps the one live main record, loads or creates it on first use, and stores the per-entity
 * records with their indexes. Access goes through CurrentGameData, which calls LoadGameData while
 * no record exists yet. Ordinary saves first ask the optional checker, and main record writes end
 * in writeMainRecord. A per-entity save touches the main record only when its index gains a name.
 */
#include "core/game_save.h"

#include "core/feature_stores.h"
#include "core/platform_settings.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/save/save_file.h"
#include "engine/scene/engine.h"
#include "services/notification_controller.h"

namespace haulton {
namespace {

engine::RunLocal<GameData> mainRecord;

bool mayProceed() {
    const auto& check = *GameSave::CheckProceedSave;
    if (!check || check()) return true;
    engine::log::info("Cannot save as external checker denied");
    return false;
}

// One action may save the main record a dozen times, and it is the largest.
void writeMainRecord() {
    GameSave::CurrentGameData->version = GameSave::SaveVersion;
    // The JSON is built when the callback runs, not here, so it holds whatever the record contains
    // by then, including changes made after this call.
    XMLSerializer::StoreLater(GameSave::SavePath, [] { return engine::toJson(*mainRecord); });
}

} // namespace

GameData& GameSave::MainRecord::operator*() const {
    return mainRecord.exists() ? *mainRecord : LoadGameData();
}

GameData& GameSave::LoadGameData() {
    if (!XMLSerializer::Exists(SavePath)) {
        *mainRecord = {.debutVersionCode = PlatformSettings::GetCurrentPlatformInfo().version,
                       .ID = engine::noise().guid()};
        // The record is assigned before this call, so the use of CurrentGameData inside SaveCore
        // finds it and does not come back into LoadGameData. The checker is bypassed, so it cannot
        // stop a new game from getting its first save.
        SaveCore(false, true);
        engine::log::info("GD: new save. version: {0}", SaveVersion);
    }
    // The read fills a separate object. The live record is replaced only once that has succeeded,
    // so a failed read leaves it as it was.
    const auto game = ReadGameData();
    // Made anew, it would overwrite the player's progress.
    if (!game)
        throw engine::SaveError(
            fmt::format("The main record of the save {0} cannot be read. Nothing was changed. To begin "
                        "a new game, move {0} out of its folder; the game will make a new one.",
                        engine::save().path()));
    *mainRecord = *game;
    // Both reach the disk in one commit, so a kill between them cannot lose the indexes.
    if (XMLSerializer::Exists(EarlierIndexesPath)) {
        writeMainRecord();
        XMLSerializer::DeleteFile(EarlierIndexesPath);
    }
    return *mainRecord;
}

std::optional<GameData> GameSave::ReadGameData() {
    if (!XMLSerializer::Exists(SavePath)) return std::nullopt;
    GameData game;
    if (XMLSerializer::Exists(EarlierIndexesPath) && !XMLSerializer::DeserializeInto(EarlierIndexesPath, game))
        return std::nullopt;
    // Over them: what the main record itself holds is newer.
    if (!XMLSerializer::DeserializeInto(SavePath, game)) return std::nullopt;
    return game;
}

// The checker is asked before the flag is set, so a denied save leaves dirty unchanged.
void GameSave::SaveCore(bool markDirty, bool bypassProceedSaveCheck) {
    if (!bypassProceedSaveCheck && !mayProceed()) return;
    if (markDirty) CurrentGameData->dirty = true;
    writeMainRecord();
}

bool GameSave::isListed(const std::string& ID, GameData::Index GameData::*index) {
    return index && engine::contains((*CurrentGameData).*index, ID);
}

void GameSave::saveEntity(const std::string& ID, GameData::Index GameData::*index, const std::string& json) {
    if (!mayProceed()) return;
    XMLSerializer::Store(ID, json);
    // Saving a record that is already listed rewrites just its own entry. A null index, as
    // GameCountData has, means that the record is not listed at all.
    if (index && engine::addOnce((*CurrentGameData).*index, ID)) writeMainRecord();
}

void GameSave::deleteEntity(const std::string& ID, GameData::Index GameData::*index) {
    if (index && std::erase((*CurrentGameData).*index, ID) > 0 && mayProceed()) {
        CurrentGameData->dirty = true;
        writeMainRecord();
    }
    XMLSerializer::DeleteFile(ID);
}

void GameSave::DeleteSave() {
    engine::log::warning("Delete Save");
    // Their numbers are about to go with the main record.
    NotificationController::removeAllNotification();
    // The names come from the main record, so this has to run before SavePath is deleted below.
    for (const std::string& entry : CurrentGameData->indexedEntries()) XMLSerializer::DeleteFile(entry);
    // This record has no index, so the loop above does not reach it and it is deleted by name.
    XMLSerializer::DeleteFile(GameCountData::ID);
    XMLSerializer::DeleteFile(SavePath);
    DeleteCustomSaves();
    // With the stored main record gone, this takes the path for a new save and puts the defaults
    // and a new ID into the live record.
    LoadGameData();
}

void GameSave::DeleteCustomSaves() {
    // The tag argument only carries the type, so no store object is needed; each listed type must
    // have a static DeleteSave.
    FeatureStores::forEach([]<class Store>(std::type_identity<Store>) { Store::DeleteSave(); });
}

} // namespace haulton
