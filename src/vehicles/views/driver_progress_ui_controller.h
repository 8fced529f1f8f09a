#pragma once

#include "engine/scene/singleton.h"
#include "vehicles/views/driver_progress_btn.h"

namespace haulton {

// The panel above the HUD's drivers button: every job, those that wait to be unloaded first. While
// it is open the HUD works as usual, and a tap on the city only closes it.
class DriverProgressUIController : public engine::Singleton<DriverProgressUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated driver progress ui controller");

    // A job of the list has ended, or has been unloaded from it.
    static inline engine::Event<> OnDriverPageVehicleComplete;

    bool isOn() const { return _isOn; }
    void setProgressPage(bool on);
    void toggleDriverProgress() { setProgressPage(!_isOn); }
    // After an unloading, a list that has become empty closes the panel.
    void updateBtn(bool afterCollectChecking);
    void clickedClaim(const std::string& subID, engine::Node& flyFrom);
    void driverPageVehicleComplete() { OnDriverPageVehicleComplete(); }
    void redirectToShopDiamond();

    void ui_clickedDriver_progress();

private:
    void onCreate() override;
    void build(ui::Builder& b);
    void buildList(ui::Builder& b);
    static bool isInTutorial();
    void ui_clickedDriver_cancel();
    void ui_clickedDriver_buyMore();

    bool _isOn = false;
    ui::View *go_progress = nullptr, *cityCover = nullptr;
    ui::ScrollView* rt_progressDriver = nullptr;
    engine::Node* go_notUsingDriver = nullptr;
    ui::List<DriverProgressBtn> list_btn;
};

} // namespace haulton
