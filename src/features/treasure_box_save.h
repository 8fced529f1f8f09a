#pragma once

#include "engine/base/run_local.h"
#include "features/treasure_box.h"

namespace haulton {

struct TreasurePoolData {
    std::list<TreasureBoxDetails> boxDetails;
    ENGINE_FIELDS(boxDetails)
};

// The stored pool of boxes, loaded on first use.
class TreasureBoxSave {
public:
    static constexpr auto _SavePath = "__TPD";
    static constexpr auto SavePath = _SavePath;
    using Record = TreasurePoolData;

    static TreasurePoolData& treasurePoolData() { return loaded->pool; }
    static void Save();
    static TreasurePoolData Load();
    // Leaves the pool empty, in memory and on the disk.
    static void DeleteSave();

private:
    struct Loaded {
        Loaded() : pool(Load()) {}
        TreasurePoolData pool;
    };

    static inline engine::RunLocal<Loaded> loaded;
};

} // namespace haulton
