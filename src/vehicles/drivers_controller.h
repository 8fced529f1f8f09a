#pragma once

#include "engine/scene/singleton.h"
#include "vehicles/driver_purchase.h"

namespace haulton {

// Every trip needs a driver: one of those that come with the player's level, or one hired in the
// shop, for some hours or for good. An unknown ID or option index throws.
class DriversController : public engine::Singleton<DriversController> {
public:
    // A driver hired, or one whose time ran out, in play or on the first frame after a start.
    static inline engine::Event<> OnOwnedDriversChanged;

    int getOwnedDrivers() const;
    // Below zero when a hired driver's time ran out while every truck was on the road.
    int getAvailableDrivers() const;
    bool hasAnyAvailableDrivers() const { return getAvailableDrivers() > 0; }
    int getADDrivers() const { return countHired(DriverPurchaseType::Ad); }
    int getDiamondsDrivers() const { return countHired(DriverPurchaseType::Diamond); }
    int getProgressDrivers() const { return countHired(DriverPurchaseType::Progress); }

    // Those paid by an ad, then those earned by progress, then the rest.
    std::vector<const DriverPurchase*> getAllProfilesSorted() const;
    const DriverPurchase& getPurchaseProfile(const std::string& ID) const { return *_map_ID_driverPurchase.at(ID); }
    const DriverPurchaseData& getPurchaseData(const std::string& ID) const { return _map_ID_driverPurchaseData.at(ID); }
    bool isDriverActivated(const std::string& ID) const { return _map_ID_driverPurchaseData.at(ID).activated; }
    bool isLevelEnoughToPurchase(const std::string& ID, int optionIndex) const;
    bool isPrerequisiteUnlocked(const std::string& ID) const;

    // What the goods that an option of this level asks for are worth.
    static int getReqMissionValue(int lv);
    // The goods that an option asks for, chosen and saved on first asking. When none can be chosen,
    // the option cannot be bought.
    std::optional<ProductAmount> getReqProduct(const DriverPurchase& purchase, const DriverPurchaseOption& option);
    // The price and the goods.
    bool hasEnoughCurrencyToPurchase(const std::string& ID, int optionIndex);
    void purchaseDriver(const std::string& ID, int optionIndex);

    // For developers.
    void listDataInfo();

private:
    void onCreate() override;
    void update() override;

    const DriverPurchaseOption& getOption(const std::string& ID, int optionIndex) const;
    int countHired(DriverPurchaseType type) const;
    std::optional<ProductAmount> chooseGoods(int lv) const;
    bool canPay(const std::string& ID, int optionIndex, bool adWatched);
    bool mayPurchase(const std::string& ID, int optionIndex, bool adWatched);
    void hire(const std::string& ID, int optionIndex);

    engine::OrderedMap<std::string, const DriverPurchase*> _map_ID_driverPurchase;
    engine::OrderedMap<std::string, DriverPurchaseData> _map_ID_driverPurchaseData;
    double _nextDriverExpiryTime = 0;
};

} // namespace haulton
