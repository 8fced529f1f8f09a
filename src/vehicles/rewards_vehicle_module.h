#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/scene/component.h"

namespace haulton {

// PENDING: what makes a truck the gift truck.
class RewardsVehicleModule : public engine::Component {
public:
    // Whether an ad paid for it; then the currency, or else the good and its amount.
    static inline engine::Event<bool, CurrencyAmount, ProductType, int> OnRewardsClaimed;

    // The tap. False when the reward was taken already.
    bool proceed() { return false; }
};

} // namespace haulton
