/*
 * A row for one thing in an offer, filled through showContents; its type and icon stay readable so
 * that a popup can decide whether and from where to fly it.
 */
#pragma once

#include "core/currency.h"
#include "engine/widgets/builder.h"

namespace haulton {

struct FragmentAmount;
struct PromotionalIAP;
struct RewardLook;

ENGINE_ENUM(PromotionPurchaseType, Coins, Diamonds, Frag, Vehicle, None);

// One of the things in an offer.
class PromotionGetIndicator : public engine::Component {
public:
    // Trucks, then currencies, then parts.
    static void showContents(ui::List<PromotionGetIndicator>& list, const PromotionalIAP& offer);

    void build(ui::Builder& b);

    // Stays None until a setter runs, and for currencies other than coins and diamonds.
    PromotionPurchaseType type = PromotionPurchaseType::None;
    ui::Image* img_icon = nullptr;

private:
    void setVehicle(const std::string& vehicleID);
    void setCurrency(CurrencyAmount currency);
    void setFrags(const FragmentAmount& frags);
    void show(const RewardLook& look, std::optional<int> amount);

    ui::Widget* img_bg = nullptr;
    ui::Text *tmp_name = nullptr, *tmp_amount = nullptr;
    ui::Chip* img_rank = nullptr;
};

} // namespace haulton
