#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"

namespace haulton {

struct BuildingData;

// Offers a building for sale. Its buttons are Buy and Cancel, which the popup service binds.
class PopupBuyNewBuildingController : public engine::Singleton<PopupBuyNewBuildingController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::newest();

    // From the start of showing until it has gone.
    static inline engine::Event<bool> OnBuildingInfoOpen;

    void build(ui::Builder& b);
    void updatePopupInfo(ui::Popup& popup, const BuildingData& data);
    const BuildingData* getCurrentBuildingData() const { return currentBuildingData; }
    void tutorial_clickedBuy();

private:
    void takeEvent_startshow() { OnBuildingInfoOpen(true); }
    void takeEvent_closed();

    ui::Popup* currentPopup = nullptr;
    const BuildingData* currentBuildingData = nullptr;
    engine::Node *go_extraInfo = nullptr, *go_shopInfo = nullptr, *go_sourceInfo = nullptr;
    ui::Amount* yield = nullptr;
};

} // namespace haulton
