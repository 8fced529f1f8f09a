#pragma once

#include "economy/fragment.h"
#include "engine/scene/component.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

// PENDING: the popup that shows the parts of a dismantled truck.
class PopupDecomposedVehicle : public engine::Component {
public:
    void updatePopup(const std::vector<FragmentAmount>&) {}
    void closePopup() { node().get<ui::Popup>()->hide(); }

    void build(ui::Builder& b) {
        b.frame({.title = "rewards", .onClose = [this] { closePopup(); }}, [] {});
    }
};

} // namespace haulton
