#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

struct CurrencyConversion;
struct DailyShopProduct;
struct FragPurchase;
struct InAppPurchaseInfo;
struct RewardLook;
struct VehicleDrawProfile;

// What the shop's cards have in common: a picture, and beside it a name, a line or two and the price.
class ShopCard : public engine::Component {
protected:
    // With `onInfo` the picture has a button that shows the odds.
    void buildCard(ui::Builder& b, std::string buttonName, engine::Action onBuy, engine::Action onInfo = {});
    void show(const RewardLook& look);
    // A line that is empty takes no room.
    void setAmount(std::string_view amount);
    void setInfo(std::string_view key, std::string_view value = {});

    ui::Widget* img_bg = nullptr;
    ui::Image* img_icon = nullptr;
    ui::Text *tmp_title = nullptr, *tmp_amount = nullptr, *tmp_info = nullptr;
    ui::Button* uiButton_buy = nullptr;
};

// One of the day's products.
class ShopUIPageDailyBtn : public ShopCard {
public:
    void build(ui::Builder& b);
    void updateProfile(const DailyShopProduct& shown);
    void updateInfo();

private:
    void ui_clickedBuy() const;

    const DailyShopProduct* product = nullptr;
};

// A pack of diamonds from the store.
class ShopUIPageDiamondBtn : public ShopCard {
public:
    // The store's catalogue begins with that many.
    static constexpr int Packs = 6;

    void build(ui::Builder& b);
    void updateBtn(int inAppPurchaseIndex);

private:
    void ui_clicked() const;
    void heapUp(int diamonds);

    const InAppPurchaseInfo* info = nullptr;
};

// A trade of one currency for another.
class ShopUIPageConvertCoinBtn : public ShopCard {
public:
    void build(ui::Builder& b);
    void UpdateBtn(const CurrencyConversion& conversion);

private:
    void ui_clicked() const;

    const CurrencyConversion* profile = nullptr;
};

// A box with a truck in it.
class ShopUIPageDrawBtn : public ShopCard {
public:
    void build(ui::Builder& b);
    void updateProfile(const VehicleDrawProfile& box);
    const VehicleDrawProfile& getProfile() const { return *profile; }

private:
    void ui_clicked() const;
    void ui_clicked_Info() const;

    const VehicleDrawProfile* profile = nullptr;
};

// A pack of spare parts, with what is left of its daily quota or the time until that is renewed.
class ShopUIPageFragBtn : public ShopCard {
public:
    void build(ui::Builder& b);
    void updateBtn(const FragPurchase& pack);

private:
    void ui_clicked() const;
    void ui_clicked_info() const;
    void update() override;
    void refreshBtn();
    void showQuota();

    const FragPurchase* fragPurchase = nullptr;
    bool dateTimeCountDown = false;
};

} // namespace haulton
