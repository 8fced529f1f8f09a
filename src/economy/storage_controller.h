#pragma once

#include "economy/storage_level.h"
#include "engine/scene/singleton.h"

namespace haulton {

// The one warehouse that all maps share. Goods take room in units, not in items.
class StorageController : public engine::Singleton<StorageController> {
public:
    static inline engine::Event<int, int> OnStorageLvChanged; // new level, its capacity
    static inline engine::Event<int> OnOccupiedStorageChanged;

    // Throws for a level outside the table.
    const StorageLevel& getStorageLevel(int lv) const;
    const StorageLevel& getCurrentStorageLevel() const;
    int getCurrentStorageLimit() const { return getCurrentStorageLevel().capacity; }
    int getOccupiedStorage() const;
    // Negative when the table has shrunk under a full warehouse.
    int getAvailableStorage() const { return getCurrentStorageLimit() - getOccupiedStorage(); }
    // What takes no room always fits.
    bool isStorageEnough(int needed) const { return needed <= 0 || getAvailableStorage() >= needed; }
    // For ProductsController, which keeps this in step with the stock. A negative amount frees room.
    void occupyStorage(int amount);

    bool isUpgradeMax() const { return !getCurrentStorageLevel().canUpgrade; }
    bool canUpgrade(bool bypassPopulationCheck) const;
    bool upgrade(bool bypassPopulationCheck);

    // The largest capacity that the population allowed at this level can pay for.
    int getMaxPossibleStorage(int playerLv) const;
    int getMaxPossibleStorage() const;
};

} // namespace haulton
