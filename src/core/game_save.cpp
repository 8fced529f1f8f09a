#include "core/game_save.h"

#include "core/feature_stores.h"
#include "core/platform_settings.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "services/notification_controller.h"

#include <nlohmann/json.hpp>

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
    XMLSerializer::StoreLater(GameSave::SavePath, [] { return engine::toJson(*mainRecord); });
}

// With the main record, which may still hold the indexes of an older version.
void writeIndexes() {
    writeMainRecord();
    XMLSerializer::StoreLater(GameDataIndexes::ID, [] { return engine::toJson(GameDataIndexes{&*mainRecord}); });
}

// Whether the main record as stored has any index in it, as an older version wrote it.
bool holdsIndexes() {
    const auto json = engine::Json::parse(XMLSerializer::Load(GameSave::SavePath).value_or(""), nullptr, false, true);
    if (!json.is_object()) return false;
    GameData none;
    GameDataIndexes indexes{&none};
    return std::ranges::any_of(engine::Archive::write(engine::Archive::Slot::of(indexes)).items(),
                               [&](const auto& index) { return json.contains(index.key()); });
}

} // namespace

GameData& GameSave::MainRecord::operator*() const {
    return mainRecord.exists() ? *mainRecord : LoadGameData();
}

GameData& GameSave::LoadGameData() {
    if (!XMLSerializer::Exists(SavePath)) {
        *mainRecord = {.debutVersionCode = PlatformSettings::GetCurrentPlatformInfo().version,
                       .ID = engine::noise().guid()};
        SaveCore(false, true);
        engine::log::info("GD: new save. version: {0}", SaveVersion);
    }
    *mainRecord = ReadGameData().value();
    // They move to their own entry at once: the next save of the main record leaves them out.
    if (holdsIndexes()) writeIndexes();
    return *mainRecord;
}

std::optional<GameData> GameSave::ReadGameData() {
    auto game = XMLSerializer::Deserialize<GameData>(SavePath);
    if (!game) return std::nullopt;
    GameDataIndexes indexes{&*game};
    if (XMLSerializer::Exists(GameDataIndexes::ID)) XMLSerializer::DeserializeInto(GameDataIndexes::ID, indexes);
    // Those that the main record holds are newer than any entry that an older version left.
    XMLSerializer::DeserializeInto(SavePath, indexes);
    return game;
}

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
    if (index && engine::addOnce((*CurrentGameData).*index, ID)) writeIndexes();
}

void GameSave::deleteEntity(const std::string& ID, GameData::Index GameData::*index) {
    if (index && std::erase((*CurrentGameData).*index, ID) > 0 && mayProceed()) {
        CurrentGameData->dirty = true;
        writeIndexes();
    }
    XMLSerializer::DeleteFile(ID);
}

void GameSave::DeleteSave() {
    engine::log::warning("Delete Save");
    // Their numbers are about to go with the main record.
    NotificationController::removeAllNotification();
    for (const std::string& entry : CurrentGameData->indexedEntries()) XMLSerializer::DeleteFile(entry);
    XMLSerializer::DeleteFile(GameCountData::ID);
    XMLSerializer::DeleteFile(GameDataIndexes::ID);
    XMLSerializer::DeleteFile(SavePath);
    DeleteCustomSaves();
    LoadGameData();
}

void GameSave::DeleteCustomSaves() {
    FeatureStores::forEach([]<class Store>(std::type_identity<Store>) { Store::DeleteSave(); });
}

} // namespace haulton
