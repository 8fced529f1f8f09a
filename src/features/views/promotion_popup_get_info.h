#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

class PromotionGetIndicator;
struct PromotionalIAP;

// The popup that lists what an offer brought, and flies it to the HUD.
class PromotionPopupGetInfo : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateInfo(const PromotionalIAP& offer);

private:
    void ui_clicked();
    // False when that kind of thing does not fly.
    bool showVFX(const PromotionGetIndicator& indicator);
    void closePopup();

    ui::Button* uiBtn_confirm = nullptr;
    ui::List<PromotionGetIndicator> list_promotionIndicator;
    const PromotionalIAP* _currentPromotion = nullptr;
};

} // namespace haulton
