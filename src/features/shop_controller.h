#pragma once

#include "engine/scene/singleton.h"
#include "features/currency_conversion.h"

namespace haulton {

// The shop's currency exchange. It reaches the wallet only through what the hub hands it.
class ShopController : public engine::Singleton<ShopController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"More than 1 ShopController. Destroy.",
                                                     engine::log::Level::Warning};

    std::function<bool(int, CurrencyType)> checkEnoughCurrency;
    std::function<void(int, CurrencyType)> addCurrency;

    const std::vector<CurrencyConversion>& getAllCurrencyConversion() const;
    void convertCurrency(const std::string& tier);
};

} // namespace haulton
