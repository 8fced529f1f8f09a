/*
 * Builds the settings page and carries values between its controls and GameController.
 * openSettings loads the stored values when the page starts to show, and closeSettings reads them
 * back from the controls when it starts to hide; in between, the controls themselves hold the
 * state. The notification switch also depends on the system's permission, so its value can change
 * after the tap. build has to run before the other methods, which use its widget pointers without
 * checking them.
 */
#include "services/views/settings_ui_controller.h"

#include "core/game_controller.h"
#include "core/platform_settings.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"
#include "platform/audio.h"
#include "platform/services.h"
#include "services/app_audio_controller.h"
#include "services/iap_controller.h"
#include "services/localization_controller.h"
#include "services/notification_controller.h"
#include "services/settings_page_profile.h"
#include "services/views/outside_link.h"
#include "ui/page.h"

namespace haulton {

namespace log = engine::log;

namespace {

constexpr float NameWidth = 280, ValueWidth = 120, RowHeight = 104;

const SettingsPageProfile& profile() {
    return engine::document<SettingsPageProfile>();
}

// Builds one row. controls runs inside the row, so the widgets it creates land after the name,
// whose fixed width lines the controls up from row to row.
void setting(ui::Builder& b, const char* glyph, std::string_view key, const ui::Content& controls) {
    b.box().height(RowHeight).padding(theme::GapSmall, 0).row([&] {
        b.icon(glyph, theme::IconMedium);
        b.label(key).width(NameWidth);
        controls();
    });
}

// Expects a fraction, not a percentage: 0.456 becomes 45.6 and is shown as "46%".
void showPercent(ui::Text& text, float share) {
    text.setText(fmt::format("{0:.0f}%", 100 * share));
}

} // namespace

void SettingsUIController::onCreate() {
    ui::View& view = createPageView(*this, SceneState::Settings);
    view.OnShowStarted.subscribe(this, &SettingsUIController::openSettings);
    view.OnHideStarted.subscribe(this, &SettingsUIController::closeSettings);
}

void SettingsUIController::build(ui::Builder& b) {
    // The close button only sends an event. Saving hangs on the view's OnHideStarted instead, so
    // it does not depend on which control closed the page.
    const ui::FrameOptions options{.size = ui::FrameSize::WideDialog,
                                   .title = "settings",
                                   .onClose = [] { ui::sendEvent("event_settings_close"); },
                                   .extras = [&] { tmp_version = b.text("tmp_version", theme::LightCaption); }};
    b.frame(options, [&] {
        b.card().gap(0).column([&] { buildSound(b); });
        b.card().gap(0).column([&] { buildChoices(b); });
        b.row([&] { buildLinks(b); });
    });
}

void SettingsUIController::buildSound(ui::Builder& b) {
    setting(b, "🎵", "settings_music", [&] {
        // The callback uses p_bgm, which is assigned only after the slider is built. That works
        // because the member is read when the slider moves; the callback must not run before the
        // label exists.
        progressor_bgm = b.slider("slider_music",
                                  [this](float volume) {
                                      AppAudioController::setMusicVolume(volume);
                                      showPercent(*p_bgm, volume);
                                  })
                             .grow()
                             .hug();
        p_bgm = b.text("tmp_musicVolume", theme::Number).width(ValueWidth).right();
    });
    setting(b, "🔊", "settings_sound", [&] {
        progressor_sfx = b.slider("slider_sound",
                                  [this](float volume) {
                                      AppAudioController::setSoundVolume(volume);
                                      showPercent(*p_sfx, volume);
                                  })
                             .grow()
                             .hug();
        p_sfx = b.text("tmp_soundVolume", theme::Number).width(ValueWidth).right();
    });
    // Otherwise the sliders would seem broken.
    tmp_noSound = b.text("tmp_noSound", theme::Hint).padding(theme::GapSmall, 0);
    // Given as a key and not as plain text, so that the hint follows the language.
    tmp_noSound->setKey("settings_noSound");
}

void SettingsUIController::buildChoices(ui::Builder& b) {
    setting(b, "🔔", "settings_notifications", [&] {
        tmp_notification = b.text("tmp_notification", theme::Hint).grow();
        toggle_notification = b.toggle("btn_notifications", [this](bool on) { updateNotificationBtn(on); });
    });
    setting(b, "🌐", "settings_language", [&] {
        for (const engine::Language& language : engine::Localization::languages()) {
            // The size before the button is added is that button's own index: 0 for the first
            // language, 1 for the second. It has to match the order of languages(), because
            // showLanguage compares the same positions with selected().
            const auto choose = [this, index = static_cast<int>(list_localizationSelection.size())] {
                ui_clickedLocalization(index);
            };
            list_localizationSelection.push_back(b.button("btn_language_" + language.code, theme::Plain, choose)
                                                     .height(theme::TapHeight + theme::GapTiny)
                                                     .grow()
                                                     .text(language.name));
        }
    });
}

void SettingsUIController::buildLinks(ui::Builder& b) {
    // open is captured by value, since the click comes long after link has returned. The button is
    // returned so that a caller can adjust it or keep it.
    const auto link = [&](const char* name, const char* glyph, const char* key, void (SettingsUIController::*open)()) {
        return b.button(name, theme::Plain, [this, open] { (this->*open)(); }).grow().icon(glyph).key(key);
    };
    link("btn_contact", "💬", "settings_contact", &SettingsUIController::ui_clickedContactUS);
    link("btn_privacy", "🔒", "settings_privacy", &SettingsUIController::ui_clickedPrivacyPolicy);
    link("btn_terms", "📜", "settings_terms", &SettingsUIController::ui_clickedTermsOfServices);
    // Kept because openSettings shows or hides this button according to the profile.
    go_restore = link("btn_restore", "🛒", "settings_restore", &SettingsUIController::ui_clickedRestore).grow(1.5f);
}

void SettingsUIController::openSettings() {
    const GameController& hub = *GameController::Instance;
    log::info("Notice is on: {0}", hub.notiOn());
    updateBGM(hub.bgm());
    updateSFX(hub.sfx());
    // Checked anew at each opening, so the hint matches the state of the audio at that moment.
    tmp_noSound->setActive(platform::services().audio->isSilent());
    updateNotification(hub.notiOn());
    showLanguage();
    tmp_version->setText("v" + PlatformSettings::GetCurrentPlatformInfo().version);
    go_restore->setActive(profile().hasRestoreBtn);
}

void SettingsUIController::closeSettings() {
    GameController& hub = *GameController::Instance;
    log::info("Save settings");
    log::info("Changed BGM: {0}", progressor_bgm->getValue());
    // Taken from the slider, since moving it changes the audible volume but does not update
    // GameController.
    hub.setBgm(progressor_bgm->getValue());
    log::info("Changed SFX: {0}", progressor_sfx->getValue());
    hub.setSfx(progressor_sfx->getValue());
    log::info("Changed notification: {0}", toggle_notification->isOn());
    // Stores what the switch shows now. If a refused permission has already turned it off, off is
    // what gets saved.
    hub.setNotiOn(toggle_notification->isOn());
}

void SettingsUIController::updateBGM(float volume) {
    log::info("Update bgm: {0}", volume);
    progressor_bgm->setValue(volume);
    // Reads the value back from the slider, so the label agrees with the control even if the
    // slider adjusts what it was given.
    showPercent(*p_bgm, progressor_bgm->getValue());
}

void SettingsUIController::updateSFX(float volume) {
    log::info("Update sfx: {0}", volume);
    progressor_sfx->setValue(volume);
    showPercent(*p_sfx, progressor_sfx->getValue());
}

// Sets the switch and its caption together. Changes go through here, whether they come from the
// stored value, a tap or the system's answer, so that the two cannot disagree.
void SettingsUIController::updateNotification(bool on) {
    log::info("Update not: {0}", on);
    toggle_notification->setOn(on);
    tmp_notification->setKey(on ? "settings_notificationsOn" : "settings_notificationsOff");
}

void SettingsUIController::updateNotificationBtn(bool on) {
    // Shows the player's choice at once; askPremission corrects it afterwards if the system says
    // no.
    updateNotification(on);
    // Turning the switch off needs no permission, and neither does turning it on once permission
    // has been granted.
    if (on && !NotificationController::Instance->isPermissionGranted()) startRoutine(askPremission());
}

// Brings the switch in line with the system's permission. Normally it awaits the request and shows
// the result, so a refusal turns the switch off again. On an iPhone that was refused before, it
// opens the system's settings and ends; onPause then picks up the result.
engine::Routine SettingsUIController::askPremission() {
    NotificationController& notifications = *NotificationController::Instance;
    // That system asks only once; after a refusal the player must change it there.
    if (notifications.isRejectedPreviously() && platform::services().system == platform::OperatingSystem::IPhone) {
        // Set before the app is left, so that the flag is already there when the player returns.
        _isSentToSystem = true;
        notifications.toSystemSettings();
        co_return;
    }
    co_await notifications.requestAuthorization();
    updateNotification(notifications.isPermissionGranted());
}

void SettingsUIController::onPause(bool paused) {
    // The test of paused comes first, so going into the background leaves the flag alone. On
    // return, exchange reads and clears it in one step: the first return after the trip to the
    // system's settings updates the switch, and later ones do nothing.
    if (!paused && std::exchange(_isSentToSystem, false))
        updateNotification(NotificationController::Instance->isPermissionGranted());
}

void SettingsUIController::updateLocalization(int index) {
    // Has to come before showLanguage, which marks the button of the language selected at that
    // time.
    LocalizationController::Instance->setLocalization(index);
    showLanguage();
}

void SettingsUIController::showLanguage() {
    int index = 0;
    // index rises after each comparison, so it follows the position in the list. If selected() is
    // 1, the second button gets the primary style and the others become plain, which also clears
    // the previous mark.
    for (ui::Button* button : list_localizationSelection)
        button->setStyle(index++ == engine::Localization::selected() ? theme::Primary : theme::Plain);
}

void SettingsUIController::ui_clickedContactUS() {
    openOutsideLink(PlatformSettings::GetCurrentPlatformInfo().messagerURL);
}

void SettingsUIController::ui_clickedPrivacyPolicy() {
    openOutsideLink(profile().privacyPolicyURL);
}

void SettingsUIController::ui_clickedTermsOfServices() {
    openOutsideLink(profile().termsOfServiceURL);
}

void SettingsUIController::ui_clickedRestore() {
    // Captures nothing and is copied into both callbacks, so they can still use it after this
    // method has returned. It hides the connecting popup first, whichever way the restore ends.
    const auto report = [](const char* message) {
        PopupUIController::Instance->hideConnecting();
        PopupUIController::Instance->showToast(message);
    };
    OnClickedRestore();
    // Shown before the request starts, so that a callback arriving at once finds the popup open
    // and can hide it.
    PopupUIController::Instance->showConnecting();
    IAPController::Instance->restoreCompletedTransactions(
        [report] {
            // A restore can succeed without finding a purchase, and the player is then told so
            // instead of reading that it is done.
            report(IAPController::Instance->getRestoredProducts().empty() ? "restore_nothing" : "restore_done");
        },
        [report] { report("restore_failed"); });
}

} // namespace haulton
