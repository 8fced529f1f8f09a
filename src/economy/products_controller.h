#pragma once

#include "economy/product_data.h"
#include "economy/product_profile.h"
#include "engine/scene/singleton.h"

#include <map>

namespace haulton {

struct LevelUnlock;

// The catalogue of goods, and the one place where the player's stock of them changes.
class ProductsController : public engine::Singleton<ProductsController> {
public:
    using Profiles = std::vector<const ProductProfile*>;

    static inline engine::Event<ProductType, int> OnProductOwnedChanged; // the new amount

    const ProductProfile* getProductProfile(ProductType type) const;
    // The good that a building yields, or null. Common means the current map.
    const ProductProfile* getProductProfile(BuildingType building, MapType map) const;
    const engine::OrderedMap<ProductType, const ProductProfile*>& getAllProductProfiles() const { return profiles; }
    std::optional<GoodsType> getGoodsType(ProductType type) const;

    const ProductData& getProductData(ProductType type) { return record(type); }
    int getProductsOwned(ProductType type) { return record(type).owned; }
    // A negative amount removes goods. Goods that do not fit are refused as a whole, and those of
    // the Currency category are paid out as coins.
    void addProductsOwned(ProductType type, int amount);
    int getStorageNeeded(ProductType type, int amount) const;
    int getStorageNeeded(const std::vector<ProductAmount>& goods) const;

    bool isTimeToCollect(ProductType type);
    engine::DateTime getNextCollectionTime(ProductType type) { return record(type).nextCollectTime; }
    // The seconds that one collection trip takes.
    int getTimeForCollection(ProductType type) const;
    void advanceCollectionTime(ProductType type);

    // -1 for a good that no level brings.
    int getProductCanBeUnlockedLv(ProductType type) const;
    // The warehouse goods that the levels up to this one bring, whether the player has them or not.
    Profiles getProductsCanBeUnlockedAt(int playerLv) const;
    // What the player can obtain now and missions may ask for. No categories means all of them.
    Profiles getMissionableProductsUnlocked(const std::vector<GoodsType>& goodsTypes = {}) const;
    // Highest first; nothing when there are fewer than `count`. Level -1 is the player's own.
    std::optional<Profiles> getHighestMissionValueMissionableProducts(int count,
                                                                      bool useUnlockedProductsInsteadOfPossibleProducts,
                                                                      int possibleProductsAtLv = -1) const;
    float getProductBaseMissionValue(const ProductProfile& profile) const { return profile.missionValue(); }
    float getProductBaseMissionValue(int tier) const { return ProductProfile::missionValueOfTier(tier); }

private:
    void onCreate() override;
    ProductData& record(ProductType type);
    Profiles productsOf(const LevelUnlock& unlock) const;

    engine::OrderedMap<ProductType, const ProductProfile*> profiles;
    std::map<std::pair<MapType, BuildingType>, const ProductProfile*> profilesByBuilding;
    engine::OrderedMap<ProductType, ProductData> records;
};

} // namespace haulton
