#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"

namespace haulton {

struct PromotionalIAP;
struct PromotionUIProfile;

// An offer's button in the HUD, with the time that is left.
class PromotionUIBtn : public engine::Component {
public:
    // It has run out, or was bought.
    static inline engine::Event<> OnPromotionBtnExpired;

    void build(ui::Builder& b);
    void updateInfo(const PromotionalIAP& offer);

private:
    void onDisable() override { cancelCall(&PromotionUIBtn::updateTime); }
    void updateTime();

    ui::Button* button = nullptr;
    ui::Chip* tmp_discount = nullptr;
    const PromotionalIAP* _currentPormotionalIAP = nullptr;
};

// The buttons of the running offers. Each offer opens by itself once in a run of the game, but not
// before the calendar has had its turn.
class PromotionUIController : public engine::Singleton<PromotionUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Dupulicated promotion UI Controller");

    // Null when the offer has none.
    static const PromotionUIProfile* getPromotionUIProfile(const std::string& productID);

    void promotionChecking(bool autoOpenPopup);
    void clicked_promotion(const PromotionalIAP& offer);

private:
    void onCreate() override;
    void onEnable() override;
    void openByItself(const PromotionalIAP& offer);

    ui::List<PromotionUIBtn> list_promotionBtn;
    std::vector<const PromotionalIAP*> list_showedIAP;
};

} // namespace haulton
