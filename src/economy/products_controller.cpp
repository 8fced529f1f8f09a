/*
 * Looks up goods in the profile table and keeps the player's stock of them. onCreate indexes the
 * profiles by type and by source building, and the other methods work from these indexes. Stock
 * records are loaded on first use through record, and a change of amount goes through
 * addProductsOwned, which keeps the warehouse, the save and the listeners in step. The last
 * methods combine level unlocks, bought buildings and recipes into lists of goods for missions.
 */
#include "economy/products_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/utils.h"
#include "economy/manufacture_controller.h"
#include "economy/storage_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "world/buildings_controller.h"
#include "world/maps_controller.h"

namespace haulton {

void ProductsController::onCreate() {
    for (const ProductProfile& profile : engine::table<ProductProfile>()) {
        // The index points into the table's rows and does not copy them, so the table must outlive
        // this controller.
        profiles.set(profile.type, &profile);
        // Goods without a source are left out, as they would overwrite one another under the same
        // key.
        if (profile.collectionSource != BuildingType::None)
            profilesByBuilding[{profile.map, profile.collectionSource}] = &profile;
    }
}

const ProductProfile* ProductsController::getProductProfile(ProductType type) const {
    if (const auto* found = profiles.find(type)) return *found;
    engine::log::warning("Product profile not existing: {0}", type);
    return nullptr;
}

const ProductProfile* ProductsController::getProductProfile(BuildingType building, MapType map) const {
    if (map == MapType::Common) map = MapsController::Instance->currentMap()->type;
    const auto found = profilesByBuilding.find({map, building});
    // Null is a normal answer for a building that yields nothing, so unlike the lookup by type
    // this logs no warning.
    return found != profilesByBuilding.end() ? found->second : nullptr;
}

std::optional<GoodsType> ProductsController::getGoodsType(ProductType type) const {
    if (const ProductProfile* profile = getProductProfile(type)) return profile->goodsType;
    engine::log::error("{0} doesn't have a product profile", type);
    return std::nullopt;
}

ProductData& ProductsController::record(ProductType type) {
    if (ProductData* cached = records.find(type)) return *cached;
    // The type is filled in beforehand because the record's ID is built from it.
    return records.set(type, GameSave::LoadOrCreate(ProductData{.productType = type}));
}

void ProductsController::addProductsOwned(ProductType type, int amount) {
    const auto category = getGoodsType(type);
    if (!category) return;
    // Coins take no room, so this comes before the storage test and leaves the stock record
    // untouched.
    if (*category == GoodsType::Currency) return GameController::Instance->addCurrency(amount, CurrencyType::Coin);
    StorageController& storage = *StorageController::Instance;
    if (!storage.isStorageEnough(getStorageNeeded(type, amount))) return engine::log::error("Not Enough Storage");

    ProductData& stock = record(type);
    const int before = stock.owned;
    // Stock stops at 0 and at the largest int. Taking 5 from a stock of 3 leaves 0.
    const int after = stock.owned = std::max(0, engine::saturatingAdd(before, amount));
    // Uses the real change, not the requested one. In that example it is -3 items, so with a
    // storageRatio of 2 the warehouse is told -6 units and not -10.
    storage.occupyStorage(getStorageNeeded(type, after - before));
    GameSave::SaveGameData(stock);
    OnProductOwnedChanged(type, after);
    engine::log::info("Product {0}: {1} -> {2}", type, before, after);
}

// Negative for a negative amount, and 0 for a good without a profile.
int ProductsController::getStorageNeeded(ProductType type, int amount) const {
    const ProductProfile* profile = getProductProfile(type);
    return profile ? engine::saturatingMultiply(amount, profile->storageRatio) : 0;
}

int ProductsController::getStorageNeeded(const std::vector<ProductAmount>& goods) const {
    int units = 0;
    // Saturating, so a huge list stays at the limit and does not overflow.
    for (const auto& [type, amount] : goods) units = engine::saturatingAdd(units, getStorageNeeded(type, amount));
    return units;
}

bool ProductsController::isTimeToCollect(ProductType type) {
    // A clock that is put back, as when summer time ends, must not close a source that has no interval.
    const ProductProfile* profile = getProductProfile(type);
    if (profile && profile->collectionInterval == 0) return true;
    return Tembro::Utils::GetLocalDateTime() >= getNextCollectionTime(type);
}

int ProductsController::getTimeForCollection(ProductType type) const {
    const ProductProfile* profile = getProductProfile(type);
    if (!profile) return 0;
    const float speedup = BuildingsController::Instance->getBuildingSpeedup(profile->map, profile->collectionSource);
    // A speed-up divides the time: 30 seconds at 1.5 become 20.
    return engine::toInt(profile->collectionTime / speedup);
}

void ProductsController::advanceCollectionTime(ProductType type) {
    const ProductProfile* profile = getProductProfile(type);
    if (!profile) return;
    ProductData& stock = record(type);
    // Counts from now and not from the previous date, so a late collection does not save up extra
    // turns.
    stock.nextCollectTime = Tembro::Utils::GetLocalDateTime().addSeconds(profile->collectionInterval);
    GameSave::SaveGameData(stock);
    engine::log::info("{0} next collection time: {1}", type, stock.nextCollectTime);
}

// What its buildings yield, then what its recipes make.
ProductsController::Profiles ProductsController::productsOf(const LevelUnlock& unlock) const {
    Profiles products;
    for (const BuildingLevel& site : unlock.buildings) products.push_back(getProductProfile(site.building, site.map));
    for (const ProductType product : unlock.manufactures) products.push_back(getProductProfile(product));
    // Buildings that yield nothing left null entries. Callers use the pointers without testing
    // them, so these have to go.
    std::erase(products, nullptr);
    return products;
}

int ProductsController::getProductCanBeUnlockedLv(ProductType type) const {
    // Gives the first match in the order of the unlock map, even if a later level brings the good
    // again.
    for (const auto& [lv, unlock] : GameController::Instance->getLvUnlockMap())
        for (const ProductProfile* profile : productsOf(unlock))
            if (profile->type == type) return lv;
    return -1;
}

ProductsController::Profiles ProductsController::getProductsCanBeUnlockedAt(int playerLv) const {
    Profiles products;
    for (const auto& [lv, unlock] : GameController::Instance->getLvUnlockMap()) {
        // Skips and does not stop, so the result does not depend on the levels being in order.
        if (lv > playerLv) continue;
        for (const ProductProfile* profile : productsOf(unlock))
            if (profile->storageRatio > 0) engine::addOnce(products, profile);
    }
    return products;
}

ProductsController::Profiles
ProductsController::getMissionableProductsUnlocked(const std::vector<GoodsType>& goodsTypes) const {
    Profiles products;
    // Shared by both loops below. It accepts null, which a building without a good gives, and
    // addOnce keeps a good that is both collected and manufactured from being listed twice.
    const auto offer = [&](const ProductProfile* profile) {
        if (!profile || profile->excludedFromMissions) return;
        if (goodsTypes.empty() || engine::contains(goodsTypes, profile->goodsType)) engine::addOnce(products, profile);
    };
    for (const BuildingData* building : BuildingsController::Instance->getAllBoughtBuildings())
        offer(getProductProfile(building->bulidingType, building->mapType));
    for (const ProductType product : ManufactureController::Instance->getAllUnlockedManufactures(MapType::Common))
        offer(getProductProfile(product));
    return products;
}

std::optional<ProductsController::Profiles> ProductsController::getHighestMissionValueMissionableProducts(
    int count, bool useUnlockedProductsInsteadOfPossibleProducts, int possibleProductsAtLv) const {
    const int lv = possibleProductsAtLv == -1 ? GameController::Instance->playerLv() : possibleProductsAtLv;
    Profiles products = useUnlockedProductsInsteadOfPossibleProducts ? getMissionableProductsUnlocked()
                                                                     : getProductsCanBeUnlockedAt(lv);
    // Too few goods give no list at all, not a shorter one.
    if (std::ssize(products) < count) return std::nullopt;
    // The value grows with the tier alone: tier 2 gives 2.2 and tier 3 gives 3.45. Goods of one
    // tier tie, and the stable sort keeps them in the order they were gathered.
    std::ranges::stable_sort(products, std::greater{}, &ProductProfile::missionValue);
    // This can just shorten the list, as its size was tested above. A negative count passes that
    // test, and without the lower bound the cast would turn it into an enormous size.
    products.resize(static_cast<std::size_t>(std::max(count, 0)));
    return products;
}

} // namespace haulton
