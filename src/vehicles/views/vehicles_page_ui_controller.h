#pragma once

#include "economy/fragment.h"
#include "engine/scene/singleton.h"
#include "vehicles/views/vehicles_page_vehicles_btn.h"

namespace haulton {

class FragmentBar;
class WalletPill;

// The garage's tabs. None is that of all trucks; no truck carries passengers yet, so Passenger lists none.
ENGINE_ENUM(VehiclesPageType, Food, Material, Passenger, None);

// The garage: the player's units, the largest first, and below them the models still to be found.
class VehiclesPageUIController : public engine::Singleton<VehiclesPageUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated VehiclesPageUIController");

    // With animation, the list starts from its top again.
    void updateVehiclesPageInfo(bool withAnimation, bool updateTop);
    void updateCurrency();
    void updateFrag(FragmentRank rank);
    // Where fragments fly to, and what lights up when they land.
    engine::Node* getFragRT(FragmentRank rank) const;
    engine::Node* getCollectedEff(FragmentRank rank) const;

    void clickedTypeBtn(VehiclesPageType type);
    void clickedVehicleBtn(const VehicleData* data, const SubVehicleData* subData);
    void closeVehiclePage();

    void tutorial_openVehicleInfo();
    void tutorial_closeVehiclePage() { closeVehiclePage(); }

    void build(ui::Builder& b);

private:
    void onCreate() override;
    void buildTabs(ui::Builder& b);
    void takeEvent_updateVehiclesPageInfo() { updateVehiclesPageInfo(true, true); }
    void ui_clickedClose() { closeVehiclePage(); }
    void updateCoin();
    void genPage(bool withAnimation);
    engine::Routine addCells(std::vector<SubVehicleData*> owned);

    VehiclesPageType _currentType = VehiclesPageType::None;

    ui::View* view = nullptr;
    FragmentBar* fragments = nullptr;
    WalletPill* tmp_coins = nullptr;
    ui::ScrollView* rt_scrollView = nullptr;
    ui::Widget* go_unownedTitle = nullptr;
    ui::Text* tmp_count = nullptr;
    ui::List<VehiclesPageVehiclesBtn> list_ownedBtn, list_unownedBtn;
};

} // namespace haulton
