#pragma once

#include "core/currency.h"
#include "economy/fragment.h"

namespace haulton {

ENGINE_ENUM(TreasureBoxRank, N, R, SR, SSR, T);

// Fragments of one rank: a total, spread over some kinds. Ranges include both ends.
struct TBFragmentCount {
    FragmentRank fragRank = FragmentRank::N;
    float probability = 1; // that the entry takes part
    int min = 0, max = 0;
    int min_subFragTypes = 1, max_subFragTypes = 1;
    ENGINE_FIELDS(fragRank, probability, min, max, min_subFragTypes, max_subFragTypes)
};

struct TBFragmentCategory {
    FragmentCategory category = FragmentCategory::None;
    ENGINE_FIELDS(category)
};

struct TBCurrencyCount {
    CurrencyType type = CurrencyType::Coin;
    int min = 0, max = 0;
    ENGINE_FIELDS(type, min, max)
};

struct TreasureBoxProfile {
    static constexpr auto File = "treasure_boxes.json";

    TreasureBoxRank rank = TreasureBoxRank::N;
    CurrencyType unlockType = CurrencyType::Diamond;
    int unlockReq = 0;
    int unlockMinutes = 0;
    std::vector<TBFragmentCount> frags;
    std::vector<TBFragmentCategory> fragCategories; // those that every box must hold
    std::vector<TBCurrencyCount> currencies;
    ENGINE_FIELDS(rank, unlockType, unlockReq, unlockMinutes, frags, fragCategories, currencies)
};

// A box among a day's rewards. It is one box, whatever the amount says.
struct TBAmount {
    TreasureBoxRank rank = TreasureBoxRank::N;
    int amount = 1;
    ENGINE_FIELDS(rank, amount)
};

// One box and what is in it.
struct TreasureBoxDetails {
    std::string ID;
    TreasureBoxRank rank = TreasureBoxRank::N;
    std::vector<FragmentAmount> frags;
    std::vector<CurrencyAmount> currencies;
    engine::DateTime claimTime; // the default date until it is being opened
    ENGINE_FIELDS(ID, rank, frags, currencies, claimTime)

    bool isIdle() const { return claimTime == engine::DateTime{}; }
    bool isBeingOpened() const { return !isIdle(); }
};

} // namespace haulton
