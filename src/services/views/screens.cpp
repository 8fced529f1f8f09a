/*
 * Registers this group's pages and popups: controllers are spawned under the given node, and
 * popups go into the database by name. It also connects the click sound and tells the platform
 * layer how to present its popups.
 */
#include "ui/screens.h"

#include "platform/services.h"
#include "services/app_audio_controller.h"
#include "services/views/daily_ads_ui_controller.h"
#include "services/views/daily_ads_ui_popup_info.h"
#include "services/views/house_ad_popup.h"
#include "services/views/interstitial_ads_popup_info.h"
#include "services/views/purchase_sheet_popup.h"
#include "services/views/qr_reader.h"
#include "services/views/rating_system_controller.h"
#include "services/views/settings_ui_controller.h"

namespace haulton {

void addServicesScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    // The event belongs to the class and not to one button, so a single subscription is enough.
    ui::Button::OnAnyClick.subscribe(&screens, [] { AppAudioController::playSFX("click"); });
    screens.spawn<SettingsUIController>("SettingsUIController");
    screens.spawn<DailyAdsUIController>("DailyAdsUIController");
    screens.spawn<RatingSystemController>("RatingSystemController");
    screens.spawn<QRReader>("QRReader");
    popups.add<DailyAdsUIPopupInfo>("uiPopup_dailyAdsMission");
    popups.add<InterstitialAdsPopupInfo>("uiPopup_interstitialAds");
    // The name must be the constant that the controller later passes to get, or the lookup will
    // not find this popup.
    popups.add(RatingSystemController::PopupName, RatingSystemController::buildPopup);
    popups.add(QRReader::PopupName, QRReader::buildPopup);
    popups.add<HouseAdPopup>(HouseAdPopup::Name);
    popups.add<PurchaseSheetPopup>(PurchaseSheetPopup::Name);
    // Filled by position, so the order matters. PurchaseSheetPopup::present looks its popup up by
    // name and relies on the registration above.
    platform::services().presenter = {HouseAdPopup::present, PurchaseSheetPopup::present};
}

} // namespace haulton
