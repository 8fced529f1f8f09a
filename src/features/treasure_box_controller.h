#pragma once

#include "engine/scene/singleton.h"
#include "features/treasure_box.h"

namespace haulton {

// Random bundles of fragments and currencies, and a small saved pool of boxes that open over time.
class TreasureBoxController : public engine::Singleton<TreasureBoxController> {
public:
    using FragmentAmounts = engine::OrderedMap<std::string, FragmentAmount>;
    using CurrencyAmounts = engine::OrderedMap<CurrencyType, CurrencyAmount>;

    static constexpr engine::SecondCopy IfDuplicated{"Duplicated TreasureBoxController"};

    // The box, the fragments that did not fit, what was paid for them, and what was owned before.
    static inline engine::Event<const TreasureBoxDetails&, const FragmentAmounts&, const CurrencyAmounts&,
                                const FragmentAmounts&>
        OnTreasureBoxContentClaimed;

    int limit_idleBox = 3;
    int limit_openingBox = 1;
    int limit_poolBox = 4;

    // Empty when the rank has no profile.
    std::optional<TreasureBoxDetails> generateBox(TreasureBoxRank rank, bool logInfo) const;
    // Multiplies the box's own amounts. Fragments beyond their maximum are paid as currency.
    void claimTreasureBoxContent(TreasureBoxDetails& box,
                                 const std::function<void(int, CurrencyType)>& addCurrencyAction, int multiplier) const;

    // Null when the rank has none; the four that follow then throw.
    const TreasureBoxProfile* GetProfile(TreasureBoxRank rank) const;
    CurrencyType getBoxUnlockType(TreasureBoxRank rank) const { return _tbRank_profile_map.at(rank)->unlockType; }
    int getBoxPrice(TreasureBoxRank rank) const { return _tbRank_profile_map.at(rank)->unlockReq; }
    int getOpenMinutes(TreasureBoxRank rank) const { return _tbRank_profile_map.at(rank)->unlockMinutes; }
    bool hasEnoughCurrencyToBuy(TreasureBoxRank rank, const std::function<bool(int, CurrencyType)>& checker) const {
        return checker(getBoxPrice(rank), getBoxUnlockType(rank));
    }

    // The pool. A box stays in it, claimed or not, until it is removed.
    bool canAddBoxToPool() const;
    // Null when the box was not added.
    TreasureBoxDetails* addTreasureBoxToPool(TreasureBoxRank rank);
    void removeBoxFromPool(std::string ID);
    // From when it can be claimed; the default date when it cannot be opened.
    engine::DateTime openPoolBox(const std::string& ID);
    bool canClaimBox(const std::string& ID) const;
    TreasureBoxDetails* getPoolTreasureBox(const std::string& ID) const;
    std::vector<TreasureBoxDetails*> getPoolOpeningBoxes() const;
    std::list<TreasureBoxDetails>& getPoolBoxes() const;
    void listPoolBoxes() const;

private:
    void onCreate() override;

    engine::OrderedMap<TreasureBoxRank, const TreasureBoxProfile*> _tbRank_profile_map;
};

} // namespace haulton
