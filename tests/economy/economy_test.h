/*
 * Gives the economy tests a running game with an outbox in place of platform services, and short
 * ways to bend tables, room and wallet.
 */
#pragma once

#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/data_folder.h"
#include "support/game_test.h"
#include "support/outbox.h"

namespace haulton {

// A running game whose tables a test may bend to its example.
class EconomyTest : public GameTest {
protected:
    EconomyTest() {
        rig.options.prepare = [this](platform::Services& services) { outbox.standInFor(services); };
    }
    // Stops the game while the outbox still exists, as members are destroyed after this body has
    // run.
    ~EconomyTest() override { rig.kill(); }

    static ProductsController& products() { return *ProductsController::Instance; }
    static StorageController& storage() { return *StorageController::Instance; }

    static ProductProfile& profileOf(ProductType type) {
        return *engine::findBy(engine::data().table<ProductProfile>(), &ProductProfile::type, type);
    }
    static std::vector<StorageLevel>& storageLevels() { return engine::data().document<StorageLevelsProfile>().levels; }
    // Bends the first level's row, so it works only while the warehouse is at that level. A
    // negative number puts the stock above capacity: 60 occupied and -40 give 20.
    static void leaveRoomFor(int units) { storageLevels().front().capacity = storage().getOccupiedStorage() + units; }
    // Adds the difference: going from 9 to 3 adds -6.
    static void setWallet(CurrencyType type, int amount) { hub().addCurrency(amount - hub().getCurrency(type), type); }
    auto countEvents(std::string_view name) const { return std::ranges::count(outbox.events, name); }

    Outbox outbox;
};

} // namespace haulton
