#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"

namespace haulton {

class PromotionGetIndicator;
struct PromotionalIAP;

// An offer's popup, which closes when the offer runs out. Its listed buttons are Buy and Close.
class PromotionPopupInfo : public engine::Singleton<PromotionPopupInfo> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::newest();

    void build(ui::Builder& b);
    void updateInfo(const PromotionalIAP& offer);
    void disableInvoke() { cancelCalls(); }
    void closePopup();

private:
    void buildBanner(ui::Builder& b);
    void buildPrices(ui::Builder& b);
    void reloadPage();
    void enableBuyBtn(bool b) { uiBtn_confirm->setEnabled(b); }
    void updateTime();

    ui::Text *tmp_title = nullptr, *tmp_time = nullptr, *tmp_orgPrice = nullptr, *tmp_discount = nullptr;
    ui::Image* img_banner = nullptr;
    ui::Button* uiBtn_confirm = nullptr;
    ui::List<PromotionGetIndicator> contents;
    const PromotionalIAP* _currentPromotion = nullptr;
};

} // namespace haulton
