#pragma once

#include "engine/scene/singleton.h"
#include "ui/page.h"

namespace haulton {

// PENDING: the settings page.
class SettingsUIController : public engine::Singleton<SettingsUIController> {
public:
    void build(ui::Builder& b) {
        b.frame({.size = ui::FrameSize::WideDialog,
                 .title = "settings",
                 .onClose = [] { ui::sendEvent("event_settings_close"); }},
                [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::Settings); }

    ui::View* view = nullptr;
};

} // namespace haulton
