#pragma once

#include "ui/ui_controller.h"

namespace haulton {

// Hides some nodes for as long as the player has switched the indicators off.
class IndicatorViewController : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> list_go;

private:
    void onCreate() override {
        UIController::OnToggleIndicator.subscribe(this, [this](DisplayIndicatorMode mode) {
            for (const auto& go : list_go)
                if (go) go->setActive(mode != DisplayIndicatorMode::None);
        });
    }
};

} // namespace haulton
