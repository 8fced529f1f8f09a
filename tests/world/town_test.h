#pragma once

#include "economy/manufacture_profile.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "missions/building_mission_profile.h"
#include "platform/services.h"
#include "support/game_test.h"
#include "support/outbox.h"
#include "world/buildings_controller.h"
#include "world/logistics_vehicle.h"
#include "world/maps_controller.h"

#include <gmock/gmock.h>

namespace haulton {

// The game on a small town of its own, so that tuning the real tables cannot move these examples.
//   Map1, tier 1: owned are Residence1, the tax office and the wheat farm (tier 1). For sale are the
//                 egg and milk farms (tiers 2 and 3), the bakery and Residence2 to 6, and from
//                 level 3 Residence7 and the sawmill. The bakery teaches flour at 6 and bread at 9.
//   Map2, tier 2: opens at level 4, with Residence1 and the tax office as gifts and a bakery for sale.
class TownTest : public GameTest {
protected:
    using enum MapType;
    using enum BuildingType;

    TownTest();
    void SetUp() override;
    // The game must go before the outbox that it writes to.
    void TearDown() override { rig.kill(); }

    static BuildingsController& city() { return *BuildingsController::Instance; }
    static MapsController& maps() { return *MapsController::Instance; }
    static ProductsController& products() { return *ProductsController::Instance; }
    static BuildingData& record(MapType map, BuildingType building) { return *city().getBuildingData(map, building); }

    ProductProfile& profileOf(ProductType type) {
        return *engine::findBy(data.table<ProductProfile>(), &ProductProfile::type, type);
    }
    void setCapacity(int units) {
        data.document<StorageLevelsProfile>().levels = {{.capacity = units, .canUpgrade = false}};
    }

    static void reachLevel(int lv) { hub().addExp(hub().getLvExp(lv) - hub().exp(), false); }
    static void setWallet(CurrencyType type, int amount) { hub().addCurrency(amount - hub().getCurrency(type), type); }
    // Leaves the wallet as it was.
    static void own(MapType map, BuildingType building) {
        hub().addCurrency(city().getCurrencyToBuy(map, building), CurrencyType::Coin);
        city().buyBuilding(map, building);
    }
    static void ownThreeGoods() {
        own(Map1, EggFarm);
        own(Map1, MilkFarm);
    }

    // Until the first restart, an ad that the game shows stays open for the test to watch.
    void watchAd();
    static void runOutOfAds() { platform::services().presenter.showHouseAd = nullptr; }
    const std::vector<std::string>& reported(const std::string& event) { return outbox.parameters[event]; }

    // Counts how often the event is raised from now on.
    template <class... Args> const int& tally(engine::Event<Args...>& event) {
        int& count = tallies.emplace_back();
        event.subscribe(&listening, [&count] { ++count; });
        return count;
    }

    engine::Lifetime listening;

private:
    void layOutBuildings();
    void layOutGoods();
    void layOutLevels();

    std::list<int> tallies;
    std::optional<platform::HouseAd> openAd;
    Outbox outbox;
};

} // namespace haulton
