#pragma once

#include "core/currency.h"
#include "economy/fragment.h"
#include "engine/widgets/builder.h"

namespace haulton {

// A burst of light on the container being built. It plays when its node is switched on, which a
// reward that lands there does, and then switches itself off.
engine::Node* addArrivalEffect(ui::Builder& b);

// An icon and a number on a dark pill. Rewards can fly to it.
class Counter : public engine::Component {
public:
    Counter(std::string textName, engine::Sprite picture) : name(std::move(textName)), icon(std::move(picture)) {}

    void build(ui::Builder& b);
    // It punches when the number changes.
    void set(int value);

    ui::Amount* pill = nullptr;
    engine::Node *rt_icon = nullptr, *go_eff = nullptr;

private:
    std::string name;
    engine::Sprite icon;
};

// The counter of a currency, with the text "tmp_coins" or the like:
//     b.part<WalletPill>("wallet", CurrencyType::Coin);
class WalletPill : public Counter {
public:
    // One that rewards fly to must not run ahead of them.
    enum class Refresh { Always, OnRequest };

    explicit WalletPill(CurrencyType type, Refresh when = Refresh::Always);

    void build(ui::Builder& b);
    void refresh();

    const CurrencyType currency;

private:
    void onEnable() override;

    Refresh refreshes;
};

// The counter of one rank's upgrade fragments, with the text "tmp_fragN" or the like.
class FragmentPill : public Counter {
public:
    explicit FragmentPill(FragmentRank ofRank);

    void refresh();

    const FragmentRank rank;
};

} // namespace haulton
