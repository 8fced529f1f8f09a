#pragma once

#include "engine/base/lists.h"
#include "engine/base/record.h"

namespace haulton {

// How a price is paid or a reward is given. AD is paid by watching a rewarded ad.
ENGINE_ENUM(CurrencyType, Coin, Diamond, Key, Stage, Fragment, IAP, AD, Code, Custom1, Custom2, Custom3, Custom4,
            Custom5, Free, Blueprint, Research, Ticket, None = 99);

// The six that the wallet holds.
inline constexpr std::array StoredCurrencies{CurrencyType::Coin,      CurrencyType::Diamond,  CurrencyType::Key,
                                             CurrencyType::Blueprint, CurrencyType::Research, CurrencyType::Ticket};

inline bool isStoredCurrency(CurrencyType type) {
    return engine::contains(StoredCurrencies, type);
}

struct CurrencyAmount {
    CurrencyType type = CurrencyType::Coin;
    int amount = 0;
    ENGINE_FIELDS(type, amount)

    bool operator==(const CurrencyAmount&) const = default;
};

} // namespace haulton
