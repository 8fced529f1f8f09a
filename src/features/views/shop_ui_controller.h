#pragma once

#include "core/currency.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"
#include "features/shop_page_type.h"

namespace haulton {

class ShopUIPageConvertCoinBtn;
class ShopUIPageDailyBtn;
class ShopUIPageDiamondBtn;
class ShopUIPageDrawBtn;
class ShopUIPageDriverBtn;
class ShopUIPageFragBtn;
class WalletPill;
struct CurrencyConversion;
struct DailyShopProduct;
struct FragPurchase;
struct VehicleDrawProfile;

// The shop: six pages of cards under a row of tabs, and what a tap on a card does. A page's cards
// are made when it is first shown. Like the HUD's, its counters wait for a reward to land.
class ShopUIController : public engine::Singleton<ShopUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated shop ui controller");

    static inline engine::Event<const std::string&> OnClickedIAP;

    // The shell sets it before every opening.
    ShopPageType currentPageType = ShopPageType::Daily;
    // Where rewards fly to, and what lights up when they land. Null until the shop has been shown.
    engine::Node *rt_coins = nullptr, *rt_diamonds = nullptr, *rt_keys = nullptr;
    engine::Node *eff_coins = nullptr, *eff_diamonds = nullptr, *eff_keys = nullptr;
    // The box that the player last paid for here, whose kind the draw-result page opens; null before the first.
    const VehicleDrawProfile* currentDrawVehicleProfile = nullptr;

    void build(ui::Builder& b);
    bool isOpened() const { return view->isShown(); }
    void closeShop();
    void redirectTo(ShopPageType page);
    const VehicleDrawProfile* getCurrentVehicleDrawProfile() const { return currentDrawVehicleProfile; }

    void updatePageState();
    void updateDriverPage(bool withAnimation);
    void updateTopBar();
    void updateCoins();
    void updateDiamonds();
    void updateKeys();

    // What the cards ask for.
    void clickedBuyDaily(const DailyShopProduct& product);
    void clickedIAP(const std::string& productID);
    void convertCoin(const CurrencyConversion& conversion);
    void clickedDrawVehicle(const VehicleDrawProfile& profile);
    void drawVehicle(const VehicleDrawProfile& profile);
    void drawFragment(const FragPurchase& pack);
    // Runs a purchase that may begin with an ad. Until that is over the shop takes no tap.
    void lockedWhile(const engine::Action& purchase, engine::Action afterwards = {});
    // Tells the player that this price cannot be paid, and where to get what is missing.
    void refuse(CurrencyAmount price);

    // What the tutorial's steps do for the player.
    void tutorial_giftKey();
    void tutorial_freeVehicle1();
    void tutorial_freeFrag();
    void tutorial_shopFragPage() { ui_clickedTab(ShopPageType::Fragment); }
    void tutorial_shopVehiclePage() { ui_clickedTab(ShopPageType::Vehicles); }
    void tutorial_close() { closeShop(); }

private:
    struct ShopPageProfile {
        engine::Node* go_root = nullptr;
        ui::ScrollView* list = nullptr;
        engine::Node* go_notification = nullptr; // the dot on its tab
    };

    void onCreate() override;
    void onStart() override;
    void update() override;

    void buildTopBar(ui::Builder& b);
    void buildTabs(ui::Builder& b);
    void buildPages(ui::Builder& b);
    ui::Widget* buildPage(ui::Builder& b, ShopPageType page, int columns, const ui::Content& foot = {});

    void takeEvent_updatePageState() { updatePageState(); }
    void redirectToDiamond() { redirectTo(ShopPageType::Diamonds); }
    void redirectToCoin() { redirectTo(ShopPageType::Coins); }
    void ui_clicked_closeShop() { closeShop(); }
    void ui_clickedTab(ShopPageType page);
    void ui_clicked_onlineShop();
    void clickedQR();

    void updateDailyPage(bool withAnimation);
    void updateDiamondPage(bool withAnimation);
    void updateCoinPage(bool withAnimation);
    void updateDrawVehiclePage(bool withAnimation);
    void updateFragmentPage(bool withAnimation);
    void present(ShopPageType page);
    void updateCurrency(CurrencyType type);
    void updateResetTime();
    void onDailyShopProductPurchased(const DailyShopProduct& product);
    void boughtDailyUpdate() { updateDailyPage(false); }
    engine::Node* getEffTargetPos(CurrencyType type) const;
    engine::Node* getCollectEff(CurrencyType type) const;

    ui::View* view = nullptr;
    ui::Widget* panel = nullptr;
    ui::Tabs* tabs = nullptr;
    WalletPill *tmp_keys = nullptr, *tmp_coins = nullptr, *tmp_diamonds = nullptr;
    ui::Text* tmp_dailyPageResetTime = nullptr;
    engine::OrderedMap<ShopPageType, ShopPageProfile> dict_shopProfile;

    ui::List<ShopUIPageDailyBtn> list_dailyBtn;
    ui::List<ShopUIPageDiamondBtn> list_diamondBtn;
    ui::List<ShopUIPageConvertCoinBtn> list_coinBtn;
    ui::List<ShopUIPageDrawBtn> list_drawBtn;
    ui::List<ShopUIPageDriverBtn> list_driverBtn;
    ui::List<ShopUIPageFragBtn> list_fragBtn;
};

} // namespace haulton
