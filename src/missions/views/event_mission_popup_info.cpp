/*
 * Lays out a row of track cards once and hands the slots out to them anew at each update. A card
 * is therefore not tied to one slot: its place in the row depends on which levels the player has
 * reached.
 */
#include "missions/views/event_mission_popup_info.h"

#include "missions/event_missions_controller.h"
#include "missions/views/event_mission_set.h"
#include "ui/ui_controller.h"

namespace haulton {
namespace {

// The panel leaves the HUD's counters in sight, for the rewards fly to them.
constexpr float PanelHeight = 920, TopBarHeight = 130;

} // namespace

void EventMissionPopupInfo::buildList(ui::Builder& b) {
    ui::Widget& panel = *b.popup().body;
    panel.changeLayout().size.y = PanelHeight;
    ui::Insets& margin = panel.parentWidget()->changeLayout().padding;
    margin.top = TopBarHeight;
    margin.bottom = theme::Margin;

    // The last claim may have lifted the shade.
    b.popup().OnShowStarted.subscribe(this, [&popup = b.popup()] { popup.skin.fill = theme::Dim; });

    rt_scrollView = b.scroll("tracks").gap(16).tall().row([&] {
        for (int slot = startSlotIndex; slot <= endSlotIndex; ++slot)
            list_eventMissionSets.push_back(b.part<EventMissionSet>("track").width(EventMissionSet::Width).grow());
    });
}

void EventMissionPopupInfo::updateMissionList() {
    EventMissionsController& events = *EventMissionsController::Instance;
    // Numbers without a slot on this map are left out, so the list can be shorter than the row of
    // cards.
    std::vector<std::string> slots;
    for (int number = startSlotIndex; number <= endSlotIndex; ++number)
        if (std::ranges::count(events.getEventMissionSlots(EventMissionSet::Map), std::to_string(number),
                               &EventMissionSlot::slotNum))
            slots.push_back(std::to_string(number));
    // Stable, so both groups stay in number order. If slots 1 and 3 are reached and 2 is not, the
    // cards show 1, 3, 2.
    std::ranges::stable_partition(
        slots, [&](const std::string& slot) { return events.isRequiredLvReached(EventMissionSet::Map, slot); });

    for (std::size_t i = 0; i < list_eventMissionSets.size(); ++i) {
        // A card must be active before it gets its slot, because its updateInfo does nothing on an
        // inactive one.
        list_eventMissionSets[i]->setActive(i < slots.size());
        if (i < slots.size())
            list_eventMissionSets[i]->initMisisonSet(slots[i]);
        else
            engine::log::warning("Dun have slot");
    }
    rt_scrollView->scrollToStart();
}

void EventMissionPopupInfo::redirectToShop_diamond() {
    closePopup();
    UIController::Instance->redirectToShopDiamond();
}

void EventMissionPopupInfo::tutorial_clickedStart() {
    // The first card holds the first slot after sorting, which need not be slot 1.
    if (!list_eventMissionSets.empty()) list_eventMissionSets.front()->ui_clicked_startTheMission();
}

} // namespace haulton
