#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"

namespace haulton {

// The settings page. Volumes are heard at once, and stored with the notification switch when the
// page closes; a language is applied and stored as it is chosen.
class SettingsUIController : public engine::Singleton<SettingsUIController> {
public:
    static inline engine::Event<> OnClickedRestore;

    void build(ui::Builder& b);

    void ui_clickedLocalization(int index) { updateLocalization(index); }
    void ui_clickedContactUS();
    void ui_clickedPrivacyPolicy();
    void ui_clickedTermsOfServices();
    void ui_clickedRestore();

private:
    void onCreate() override;
    void onPause(bool paused) override;

    void buildSound(ui::Builder& b);
    void buildChoices(ui::Builder& b);
    void buildLinks(ui::Builder& b);

    void openSettings();
    void closeSettings();
    void updateBGM(float volume);
    void updateSFX(float volume);
    void updateNotification(bool on);
    void updateNotificationBtn(bool on);
    void updateLocalization(int index);
    void showLanguage();
    engine::Routine askPremission();

    ui::Slider *progressor_bgm = nullptr, *progressor_sfx = nullptr;
    ui::Text *p_bgm = nullptr, *p_sfx = nullptr, *tmp_notification = nullptr, *tmp_version = nullptr,
             *tmp_noSound = nullptr;
    ui::Toggle* toggle_notification = nullptr;
    engine::Node* go_restore = nullptr;
    std::vector<ui::Button*> list_localizationSelection;
    bool _isSentToSystem = false;
};

} // namespace haulton
