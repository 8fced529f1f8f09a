/*
 * Keeps the pool in one stored XML record and falls back to an empty pool when that record cannot
 * be read.
 */
#include "features/treasure_box_save.h"

#include "core/xml_serializer.h"
#include "engine/base/log.h"

namespace haulton {

void TreasureBoxSave::Save() {
    XMLSerializer::Serialize(_SavePath, treasurePoolData());
}

TreasurePoolData TreasureBoxSave::Load() {
    if (!XMLSerializer::Exists(_SavePath)) {
        XMLSerializer::Serialize(_SavePath, TreasurePoolData{});
        engine::log::info("TreasurePoolData: new save.");
    }
    return XMLSerializer::Deserialize<TreasurePoolData>(_SavePath).value_or(TreasurePoolData{});
}

void TreasureBoxSave::DeleteSave() {
    XMLSerializer::DeleteFile(_SavePath);
    // Must follow the deletion: Load then finds nothing and writes a fresh empty record.
    treasurePoolData() = Load();
}

} // namespace haulton
