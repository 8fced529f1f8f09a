#include "features/treasure_box_save.h"

#include "core/xml_serializer.h"
#include "engine/base/log.h"

namespace haulton {

void TreasureBoxSave::Save() {
    XMLSerializer::Serialize(SavePath, Pool());
}

TreasurePoolData TreasureBoxSave::Load() {
    if (!XMLSerializer::Exists(SavePath)) {
        XMLSerializer::Serialize(SavePath, TreasurePoolData{});
        engine::log::info("TreasurePoolData: new save.");
    }
    return XMLSerializer::Deserialize<TreasurePoolData>(SavePath).value();
}

void TreasureBoxSave::DeleteSave() {
    XMLSerializer::DeleteFile(SavePath);
}

} // namespace haulton
