/*
 * Creates the mission screens under the given node and registers the completion popup. The row and
 * card handlers reach the page and the listing through their static Instance without a null check,
 * so this has to run before any of them can be tapped.
 */
#include "ui/screens.h"

#include "engine/widgets/popup.h"
#include "missions/trains/event_missions_transport_station.h"
#include "missions/views/event_mission_popup_info.h"
#include "missions/views/event_mission_ui_controller.h"
#include "missions/views/mission_listing_popup_controller.h"
#include "missions/views/mission_page_ui_controller.h"
#include "missions/views/popup_mission_completed.h"
#include "missions/views/rss_listing_popup_controller.h"

namespace haulton {

void addMissionsScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    addTrainStations(screens);
    screens.spawn<MissionPageUIController>("MissionPageUIController");
    screens.spawn<MissionListingPopupController>("MissionListingPopupController");
    screens.spawn<RssListingPopupController>("RssListingPopupController");
    screens.spawn<EventMissionPopupInfo>("EventMissionPopupInfo");
    screens.spawn<EventMissionUIController>("EventMissionUIController");
    // Goes into the popup database under this name instead of being spawned with the screens
    // above.
    popups.add<PopupMissionCompleted>("uiPopup_missionCompleted");
}

} // namespace haulton
