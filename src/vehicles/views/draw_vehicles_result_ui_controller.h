#pragma once

#include "economy/fragment.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"
#include "vehicles/vehicle_type.h"

#include <deque>

namespace haulton {

class FragmentBar;
class GoodsTypeRow;
struct FragPurchase;
struct VehicleDrawProfile;
struct VehicleProfile;

ENGINE_ENUM(DrawResultType, Fragment, Vehicle, None);

// The page on which a box is opened. It grants nothing: what it shows is the player's already.
// Results that arrive while it is open wait their turn, and Collect leaves after the last.
class DrawVehiclesResultUIController : public engine::Singleton<DrawVehiclesResultUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated Draw Vehicles result ui controller");
    // These two are raised for each result.
    static inline engine::Event<> OnStartedPage;
    static inline engine::Event<bool> OnOpenedPage; // false once the page has closed
    static inline engine::Event<> OnCollectButtonAppear;
    static inline engine::Event<> OnCollected;

    void updateDrawResult(const VehicleProfile& vehicleProfile, VehicleDrawSource source,
                          const VehicleDrawProfile* drawProfile);
    void updateDrawFragResult(const std::string& id, int amount, const FragPurchase& fragPurchase);

    DrawResultType getResultType() const { return current._currentDrawType; }
    const VehicleProfile* getCurrentDrawResult() const { return current._drawResultVehicleProfile; }
    VehicleDrawSource getVehicleDrawSource() const { return current._vehicleDrawSource; }
    const VehicleDrawProfile* getVehicleDrawProfile() const { return current._drawProfile; }
    const FragPurchase* getCurrentFragPurchase() const { return current._currentFragPurchase; }
    // Until it begins to close.
    bool isOpening() const { return view->isShown(); }

    // A counter leaves out the fragments that have yet to fly to it.
    void updateFrag(FragmentRank rank);
    void updateFragN() { updateFrag(FragmentRank::N); }
    void updateFragR() { updateFrag(FragmentRank::R); }
    void updateFragSR() { updateFrag(FragmentRank::SR); }
    void updateFragSSR() { updateFrag(FragmentRank::SSR); }

    // The stage's cues.
    void lightUp();
    void showGetVehicleInfo();
    void showGetFragment();

    void ui_clicked_collect();
    void build(ui::Builder& b);

private:
    struct Result {
        DrawResultType _currentDrawType = DrawResultType::None;
        const VehicleProfile* _drawResultVehicleProfile = nullptr;
        VehicleDrawSource _vehicleDrawSource = VehicleDrawSource::Box;
        const VehicleDrawProfile* _drawProfile = nullptr;
        std::string _currentFragID;
        int _currentFragAmount = 0;
        const FragPurchase* _currentFragPurchase = nullptr;
        bool fragsLanded = false;

        // Keeps the fields of the other kind as they were.
        void overwriteWith(const Result& newer);
        bool hasFragsOnTheirWay(const std::string& ID) const;
    };

    void onCreate() override;
    void buildHeading(ui::Builder& b);
    void buildFoot(ui::Builder& b);
    void store(Result result);
    void takeEvent_startedPage();
    void takeEvent_openedPage() { OnOpenedPage(true); }
    void takeEvent_closedPage();
    void onLeaving();
    void updateTopBar();
    void updateWaitingCount();
    void finishedAnimation();
    void enableCollectBtn(bool shown, std::string_view key);

    Result current;
    std::deque<Result> waiting;
    int showing = 0; // counts the results, so that a late popup cannot answer for a later one

    ui::View* view = nullptr;
    ui::Sunburst *glow = nullptr, *rays = nullptr;
    ui::Widget *flash = nullptr, *go_heading = nullptr, *go_goodsType = nullptr;
    ui::Image* img_rank = nullptr;
    ui::Chip *tmp_rank = nullptr, *tmp_waiting = nullptr;
    ui::Text* tmp_name = nullptr;
    FragmentBar* go_topbar = nullptr;
    GoodsTypeRow* goodsTypes = nullptr;
    ui::Button* go_collectBtn = nullptr;
};

} // namespace haulton
