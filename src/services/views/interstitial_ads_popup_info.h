#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"
#include "engine/widgets/popup.h"

namespace haulton {

// PENDING: the popup that offers a gift for a sponsor's ad.
class InterstitialAdsPopupInfo : public engine::Singleton<InterstitialAdsPopupInfo> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::newest();

    void updateInfo(CurrencyAmount, ProductType, int /*productAmount*/, engine::Action /*confirmAction*/) {}
    void showVFX() { closePopup(); }
    void closePopup() { node().get<ui::Popup>()->hide(); }

    void build(ui::Builder& b) {
        b.frame({.title = "gift", .onClose = [this] { closePopup(); }}, [] {});
    }
};

} // namespace haulton
