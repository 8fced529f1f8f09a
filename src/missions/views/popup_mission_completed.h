#pragma once

#include "core/currency.h"
#include "engine/scene/component.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

// PENDING: the popup that shows a mission's rewards.
class PopupMissionCompleted : public engine::Component {
public:
    static inline engine::Event<> OnMissionCompletedClose;

    void updatePopup(int /*exp*/, const std::vector<CurrencyAmount>&, engine::Action close) {
        closeAction = std::move(close);
    }

    void build(ui::Builder& b) {
        b.frame({.title = "rewards", .onClose = [this] { engine::run(closeAction); }}, [] {});
    }

private:
    engine::Action closeAction;
};

} // namespace haulton
