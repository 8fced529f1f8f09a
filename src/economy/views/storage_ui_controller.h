#pragma once

#include "engine/scene/singleton.h"
#include "ui/page.h"

namespace haulton {

// PENDING: the storage page.
class StorageUIController : public engine::Singleton<StorageUIController> {
public:
    void popupClosed() {}

    void build(ui::Builder& b) {
        b.frame(
            {.size = ui::FrameSize::Full, .title = "storage", .onClose = [] { ui::sendEvent("event_storage_close"); }},
            [] {});
    }

private:
    void onCreate() override { view = &createPageView(*this, SceneState::Store); }

    ui::View* view = nullptr;
};

} // namespace haulton
