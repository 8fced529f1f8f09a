#pragma once

#include "core/currency.h"
#include "economy/manufacture_type.h"
#include "economy/product_type.h"
#include "engine/assets/sprite.h"
#include "engine/scene/singleton.h"
#include "vehicles/vehicle_type.h"
#include "world/building_type.h"
#include "world/map_type.h"

#include <deque>

namespace ui {
class Popup;
}

namespace haulton {

enum class FragmentRank : int;
struct BuildingData;
struct BuildingUpgrade;
struct FragmentAmount;
struct FragPurchase;
struct LevelUnlock;
struct ProductProfile;
struct PromotionalIAP;
struct VehicleDrawProfile;

// Opens the game's popups: each call takes a fresh copy of an authored popup, fills it and shows it.
// It also knows which popups are open, for no building can be inspected while one covers the city.
//
// Titles, messages and captions are keys of the string table; amounts are shown as they are. Every
// action may be empty. A button runs its action first and closes afterwards, so the city stays
// covered when the action opens the next popup.
class PopupUIController : public engine::Singleton<PopupUIController> {
public:
    using Action = engine::Action;
    using Key = const std::string&;

    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated pop up ui controller");

    static inline engine::Event<bool> OnUIOpen; // after every change of the open list: is any popup left?
    static inline engine::Event<MapType, BuildingType, bool, ManufactureType> OnRedirect; // bool: to upgrade
    static inline engine::Event<bool> OnLevelupOpen;

    // Enters a popup in the open list or takes it out. Hiding a popup takes it out too.
    void uiOpen(ui::Popup* popup, bool open);
    bool isOpen(ui::Popup& popup) const;
    bool isAnyPopupOpen() const { return !list_openPopup.empty(); }

    // For a popup that opens by itself, such as an offer or the calendar: it waits until it would
    // cover nothing that the player is doing, that is until the main view has been alone on screen
    // for a moment, with no page, no other popup and no camera on its way to a building. Those that
    // wait open one at a time, in the order asked; a name that already waits is not asked again.
    // `show` runs then, and may find that it has nothing left to show.
    void openByItself(const std::string& name, Action show);

    // Messages and questions.
    void showToast(Key toast, const std::string& value0 = {});
    void showPopupDoubleBtn(Key title, Key msg, Key positiveWording, Key negativeWording, Action positive,
                            Action negative = {});
    void showPopupDoubleBtn2(Key title, Key msg, Key positiveWording, Action positive, Action negative = {});
    void showPopupCurrencyDoubleBtn(Key title, const engine::Sprite& spr_icon, const std::string& amount,
                                    Key confirmBtn, Action confirmAction, Action cancelAction = {});
    void showPopupAskForDraw(Key title, const engine::Sprite& spr_icon, const std::string& amount, Key confirmBtn,
                             Action confirmAction, Action cancelAction = {});
    void showPopupNotice(Key title, Key msg, Action confirmAction = {});
    void showPopupNoticeWithIcon(Key title, const std::string& amount, const engine::Sprite& icon,
                                 Action confirmAction = {});
    void showPopupAskForAds(Action confirmAction, Action cancelAction = {});
    // Blocks the screen until it is hidden.
    void showConnecting();
    void hideConnecting();

    // Rewards that have been granted already. OK flies the icon to rt_to, if there is one, and then
    // runs the action.
    void showPopupGetProduct(Key title, const std::string& amount, const engine::Sprite& spr_icon, engine::Node* rt_to,
                             engine::Node* go_collectEff, Action confirmAction);
    void showPopupGetFragment(Key title, const std::string& amount, FragmentRank rank, engine::Node* rt_to,
                              engine::Node* go_collectEff, Action confirmAction);
    void showPopupGetCurrency(Key title, const std::string& amount, CurrencyType type, engine::Node* rt_to,
                              engine::Node* go_collectEff, Action confirmAction);
    void showPopupGetVehicleReward(bool ads, CurrencyAmount currencyAmount, ProductType productType, int productAmount);
    void showPopupFragmentResult(const std::string& id, int amount, engine::Node* rt_to, engine::Node* go_collectEff,
                                 Action finishAction, Action closeAction);
    void showPopupLevelUp(const LevelUnlock& levelUnlock, Action confirmAction = {});

    // The odds of a box.
    void showPopupDrawVehicleInfo(VehicleRank rank);
    void showPopupDrawVehicleInfo(const VehicleDrawProfile& profile);
    void showPopupDrawFragmentInfo(const FragPurchase& purchase);

    // Popups that a component of their own fills.
    void showPopupDecomposedVehicle(const std::vector<FragmentAmount>& list_fragmentAmounts);
    void showPopupPromotion(const PromotionalIAP& iap, Action confirmAction, Action cancelAction = {});
    void showPopupPromotionGet(const PromotionalIAP& iap);
    void showPopupDailyAdsMission();
    void showPopupDailyRewards();
    void showPopupInterstitialAds(CurrencyAmount currentAmount, ProductType productType, int productAmount,
                                  Action confirmAction);
    void showPopupBuyNewBuilding(const BuildingData& buildingData, Action positive, Action negative = {});
    void showPopupAchievement();
    void showPopupBuildingUpgraded(const BuildingUpgrade& upgrade, const BuildingData& data, Action closeAction);
    void showPopupMissionCompleted(int exp, const std::vector<CurrencyAmount>& currencies, Action closeAction = {});

    // Where goods come from. `redirectAction` closes the caller's page; OnRedirect makes the jump.
    void showPopupRedirectProduct(ProductType productType, Action redirectAction, Action closeAction = {});
    void showPopupRedirectCurrency(CurrencyType currencyType, Action redirectAction);
    void showPopupStorageInfo(const ProductProfile& profile, Action deleteOne, Action deleteTen, Action redirectAction,
                              Action close);
    // The warehouse is full.
    void showPopupStorageRedirect(Action confirmAction, Action cancelAction = {});

    // These show the price; it is for `upgrade` to check it.
    void showPopupAskForUpgradeManufactory(ManufactureType type, Action upgrade, Action close = {});
    void showPopupAskForUpgradeStorage(Action upgrade, Action close = {});

    bool autoCloseMissionComplete = false;

private:
    void onStart() override;
    void update() override;
    bool isMainViewAlone() const;
    void onOpenRating(ui::Popup* popup, bool open) { uiOpen(popup, open); }
    void showVehicleDrawInfo(const std::array<float, 4>& odds, const engine::Sprite& spr_box);

    std::vector<engine::Handle<ui::Popup>> list_openPopup;
    engine::Handle<ui::Popup> connectingPopup;
    std::deque<std::pair<std::string, Action>> waitingByThemselves;
    double aloneSince = -1; // unscaled seconds; -1 while something covers the main view
};

} // namespace haulton
