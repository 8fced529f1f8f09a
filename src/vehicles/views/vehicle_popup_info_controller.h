#pragma once

#include "economy/fragment.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"

namespace haulton {

class FragmentBar;
class GoodsTypeRow;
class WalletPill;
struct SubVehicleData;
struct VehicleData;
struct VehicleProfile;
struct VehicleUpgradeCost;

enum class VehicleInfoPageState { Owned, NotOwned };

// An amount of coins or fragments in a price or a refund.
struct VehiclePopupInfoCurrencySet : engine::Component {
    void build(ui::Builder& b);
    void set(const engine::Sprite& icon, int count, bool isEnough = true);

    ui::Amount* amount = nullptr;
};

// The garage's popup for one truck: a unit, which may be upgraded or dismantled, or a model that the
// player does not own. It shows, checks and asks; VehiclesController makes the changes.
class VehiclePopupInfoController : public engine::Singleton<VehiclePopupInfoController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated vehicle popup info controller");
    static inline engine::Event<bool> OnVehicleInfoOpen; // it starts to show, or has closed

    // Takes either a model or a unit; false for both or neither.
    bool updatePopup(const VehicleData* data, const SubVehicleData* subData);
    void showPopup() { popup->show(); }
    void closePopup() { popup->hide(); }
    const VehicleProfile* getCurrentProfile() const { return profile; }

    void ui_clickedUpgrade();
    void ui_clickedDecompose();
    void tutorial_closePage() { closePopup(); }

private:
    using Slots = ui::List<VehiclePopupInfoCurrencySet>;

    void onCreate() override;
    void build(ui::Builder& b);
    void buildViewer(ui::Builder& b);
    void buildLevel(ui::Builder& b);
    void buildUpgrade(ui::Builder& b);
    void buildDecompose(ui::Builder& b);
    void buildUnowned(ui::Builder& b);

    void refreshPage();
    void updateTopBar();
    void updateRank();
    void updateTitle();
    void updateType();
    void setupInfo(bool isMaxLv);
    void updateInfoBar();
    void updateUpgradeSet(const std::optional<VehicleUpgradeCost>& cost);
    void updateDecomposeSet();
    void updateExtraBtn();

    void showShortage(const VehicleUpgradeCost& cost);
    void decompose(const std::string& subID);
    void ui_clickedOnlineShop();
    static void ui_clickedQR();

    static void takeEvent_startshow() { OnVehicleInfoOpen(true); }
    void takeEvent_showed() { popup->hideOnBackdropClick = true; }
    void takeEvent_startClose();
    static void takeEvent_closed() { OnVehicleInfoOpen(false); }

    VehicleInfoPageState _currentState = VehicleInfoPageState::Owned;
    const VehicleProfile* profile = nullptr;
    const SubVehicleData* subVehicleData = nullptr; // null for a model, and once the unit is dismantled

    ui::Popup* popup = nullptr;
    FragmentBar* fragments = nullptr;
    WalletPill* tmp_owned_coins = nullptr;
    GoodsTypeRow* goodsTypes = nullptr;
    ui::Image* img_vehicle = nullptr;
    ui::Chip* img_rank = nullptr;
    ui::Text *tmp_title = nullptr, *tmp_lv = nullptr, *tmp_cap_info = nullptr;
    ui::ProgressBar *progressor_current = nullptr, *progressor_next = nullptr;
    ui::Widget *img_bg = nullptr, *go_owned = nullptr, *go_unowned = nullptr;
    ui::Widget *go_upgrade = nullptr, *go_maxLevel = nullptr, *go_decompose = nullptr, *go_decomposeHint = nullptr;
    ui::Button *upgradeBtn = nullptr, *go_qrBtn = nullptr, *go_goOnlineShopBtn = nullptr;
    Slots list_upgradeSet, list_decomposeSet;
};

} // namespace haulton
