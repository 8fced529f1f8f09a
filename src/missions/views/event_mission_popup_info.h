/*
 * Declares the popup that owns the row of track cards; the base popup's hooks build the row and
 * refresh it.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "missions/views/listing_popup.h"

namespace haulton {

class EventMissionSet;

// The train station's popup: a card for each track, those whose level is reached first.
class EventMissionPopupInfo : public engine::Singleton<EventMissionPopupInfo, ListingPopup> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated EventMissioninfo");

    EventMissionPopupInfo() : Singleton("popup_eventMission", "TrainStation", ui::FrameSize::Full) {}

    void showPopupEventMission() { openPopup(); }
    void redirectToShop_diamond();
    void tutorial_clickedStart();

private:
    // Both ends count, so five cards are made.
    static constexpr int startSlotIndex = 1, endSlotIndex = 5;

    void buildList(ui::Builder& b) override;
    void updateInfo() override { updateMissionList(); }
    void updateMissionList();

    // Filled by buildList. The index is the place in the row and not the slot number.
    std::vector<EventMissionSet*> list_eventMissionSets;
    ui::ScrollView* rt_scrollView = nullptr;
};

} // namespace haulton
