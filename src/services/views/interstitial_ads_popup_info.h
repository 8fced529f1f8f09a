#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"

namespace haulton {

// The popup that offers a gift for a sponsor's ad.
class InterstitialAdsPopupInfo : public engine::Singleton<InterstitialAdsPopupInfo> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::newest();

    void build(ui::Builder& b);

    // The gift is the good, unless that is None.
    void updateInfo(CurrencyAmount currencyAmount, ProductType productType, int productAmount,
                    engine::Action confirmAction);
    void ui_clicked();
    // Flies the gift to the HUD, and closes.
    void showVFX();
    void closePopup() { node().get<ui::Popup>()->hide(); }

private:
    void onEnable() override;

    ui::Widget* panel = nullptr;
    ui::Image* img_rewardsIcon = nullptr;
    ui::Text* tmp_amount = nullptr;
    ui::Button* uiBtn_ads = nullptr;
    engine::Action clickedAction;
    CurrencyAmount _currencyAmount;
    ProductType _productType = ProductType::None;
};

} // namespace haulton
