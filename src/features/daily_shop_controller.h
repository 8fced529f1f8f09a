#pragma once

#include "engine/scene/singleton.h"
#include "features/daily_shop_product.h"

namespace haulton {

// One product of each category a day, each sold once. A stored seed fixes the day's choice. The day
// turns only when the products are asked for, so that until then the shop's badge can announce it.
class DailyShopController : public engine::Singleton<DailyShopController> {
public:
    using Products = std::vector<const DailyShopProduct*>;

    static inline engine::Event<const DailyShopProduct&> OnProductPurchased;

    std::string fragDrawID = "F_P_2"; // the pack that every FragDraw product opens

    // Turns the day when it is due.
    Products generateProducts();
    const engine::OrderedMap<std::string, Products>& getAllProducts() const { return _map_category_products; }

    engine::TimeSpan getTimeLeftToNewProducts() const;
    bool needAdvanceDate() const { return getTimeLeftToNewProducts() < engine::TimeSpan{}; }
    // True when it turned the day.
    bool checkAdvanceDate();

    bool hasEnoughCurrency(const DailyShopProduct& product) const;
    bool isProductLeft(const DailyShopProduct& product) const;
    void buyProduct(const DailyShopProduct& product);

    void recordDailyVisit();
    bool isDailyShopVisitedToday() const;

private:
    void onCreate() override;

    Products pickProducts() const;
    bool checkStock(const DailyShopProduct& product) const;
    bool grant(const DailyShopProduct& product) const;
    void completePurchase(const DailyShopProduct& product);

    engine::OrderedMap<std::string, Products> _map_category_products;
};

} // namespace haulton
