#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

struct BuildingData;
struct BuildingUpgrade;

// PENDING: the popup that shows what an upgrade brought.
class PopupBuildingUpgradeController : public engine::Component {
public:
    void updateInfo(const BuildingUpgrade&, const BuildingData&, engine::Action close) {
        closeAction = std::move(close);
    }

    void build(ui::Builder& b) {
        b.frame({.title = "upgrade", .onClose = [this] { engine::run(closeAction); }}, [] {});
    }

private:
    engine::Action closeAction;
};

} // namespace haulton
