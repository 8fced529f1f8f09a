/*
 * Fills the game's data tables with a small fixed town and catches the ads that the game shows, so
 * that tests can state exact numbers. The constructor lays out buildings, goods and level unlocks;
 * the same buildings and products appear in several of these tables, so a change to one often
 * needs a change to another. SetUp() then hooks the ad presenter, and watchAd() plays the ad kept
 * in openAd.
 */
#include "world/town_test.h"

namespace haulton {

TownTest::TownTest() {
    layOutBuildings();
    layOutGoods();
    layOutLevels();
    // Half of 1000 is far more than an early upgrade asks for, such as 14 + 7 + 5 units, so the
    // half-storage limit stays out of the way until a test lowers the capacity.
    setCapacity(1000);
    data.document<BuildingSettings>() = {.residenceApSuffixes = {"red", "blue"}};
    data.document<BuildingMissionMasterProfile>() = {.levelSettings = {{}}};
    for (LogisticsVehicle& row : data.table<LogisticsVehicle>()) row.vehicleTypes = engine::enumValues<VehicleType>();
    rig.options.prepare = [this](platform::Services& services) { outbox.standInFor(services); };
}

void TownTest::SetUp() {
    GameTest::SetUp();
    // One ad is held at a time: a second one shown before watchAd() replaces the first.
    platform::services().presenter.showHouseAd = [this](platform::HouseAd ad) { openAd = std::move(ad); };
}

void TownTest::watchAd() {
    // Empties openAd before the callbacks run, so an ad that they bring up is kept for the next
    // call. A failed assertion leaves this function but not the test that called it.
    const auto ad = std::exchange(openAd, std::nullopt);
    ASSERT_TRUE(ad) << "no ad is showing";
    ad->finish();
    ad->close();
    frames(2);
}

void TownTest::layOutBuildings() {
    using enum BulidingFunctionType;
    data.table<MapProfile>() = {{Map1, 1}, {Map2, 2}};
    auto& buildings = data.table<BuildingProfile>();
    buildings = {
        {Common, Warehouse, Special, true},
        {Map1, TaxOffice, CurrencyCollection, true},
        {Map1, WheatFarm, RawResource_Farm, true},
        {Map1, EggFarm, RawResource_Farm},
        {Map1, MilkFarm, RawResource_Drink},
        {Map1, Sawmill, RawResource_Material},
        {Map1, Bakery, EndSellingPoint, false, 2, {GoodsType::Food}},
        {Map2, TaxOffice, CurrencyCollection},
        {Map2, Bakery, EndSellingPoint, false, 3},
        {Map2, Residence1, Residential, false, 1, {GoodsType::Farm}},
    };
    for (const auto home : {Residence1, Residence2, Residence3, Residence4, Residence5, Residence6, Residence7})
        buildings.push_back({Map1, home, Residential, home == Residence1, 1, {GoodsType::Farm}});
}

void TownTest::layOutGoods() {
    using enum ProductType;
    // Rows that the list below does not replace stay in the table, so they lose their source here
    // and no building of the town yields them.
    for (ProductProfile& product : data.table<ProductProfile>()) product.collectionSource = BuildingType::None;
    for (const ProductProfile& product : std::initializer_list<ProductProfile>{
             {Wheat, GoodsType::Farm, 1, Map1, WheatFarm},
             {Egg, GoodsType::Farm, 2, Map1, EggFarm},
             {Milk, GoodsType::Drink, 3, Map1, MilkFarm},
             {Wood, GoodsType::Material, 1, Map1, Sawmill},
             {Flour, GoodsType::Food, 4},
             {Bread, GoodsType::Food, 5},
         })
        profileOf(product.type) = product;
    // With a storage ratio of 0, tax takes no room in the warehouse, however much is owned.
    for (const auto& [tax, map] : {std::pair{TaxMap1, Map1}, {TaxMap2, Map2}})
        profileOf(tax) = {.type = tax,
                          .goodsType = GoodsType::Currency,
                          .map = map,
                          .collectionSource = TaxOffice,
                          .collectionInterval = 3600,
                          .excludedFromMissions = true,
                          .storageRatio = 0};
    // The two recipes form a chain: wheat becomes flour, and flour becomes bread.
    data.table<ManufactureProfile>() = {
        {Map1, Bakery, {Flour, 1}, {{Wheat, 1}}, 10, ManufactureType::Mill_1},
        {Map1, Bakery, {Bread, 1}, {{Flour, 1}}, 10, ManufactureType::Oven_1},
    };
}

void TownTest::layOutLevels() {
    auto& levels = data.document<PlayerLevelsProfile>();
    levels.playerLevels.resize(100);
    levels.populate();

    auto& unlocks = data.document<LevelUnlocksProfile>();
    unlocks = {};
    for (int lv = 1; lv <= 100; ++lv) unlocks.levelUnlocks.push_back({.lv = lv});
    // Takes the player level, counted from 1, so level(3) is the row at index 2. The explicit
    // reference type matters: a copy would swallow the assignments below.
    const auto level = [&](std::size_t lv) -> LevelUnlock& { return unlocks.levelUnlocks[lv - 1]; };
    // The trailing 1 marks the buildings that are owned from the start; the entries added without
    // it have to be bought.
    level(1).buildings = {{TaxOffice, Map1, 1}, {WheatFarm, Map1, 1}, {Residence1, Map1, 1}};
    for (const auto forSale : {EggFarm, MilkFarm, Bakery, Residence2, Residence3, Residence4, Residence5, Residence6})
        level(1).buildings.push_back({forSale, Map1});
    level(3).buildings = {{Residence7, Map1}, {Sawmill, Map1}};
    level(4).buildings = {{Residence1, Map2, 1}, {TaxOffice, Map2, 1}, {Bakery, Map2}};
    level(4).map = Map2;
    level(6).manufactures = {ProductType::Flour};
    level(9).manufactures = {ProductType::Bread};
}

} // namespace haulton
