#pragma once

#include "core/currency.h"
#include "engine/widgets/builder.h"
#include "vehicles/vehicle_type.h"

namespace haulton {

enum class FragmentRank : int;
enum class FragPurchaseRank : int;
enum class VehicleDrawRank : int;

// How something that is sold or given away is shown.
struct RewardLook {
    engine::Sprite icon;
    std::string name; // a text key
    engine::Color ground = theme::PaleGrey;

    static RewardLook of(CurrencyType currency);
    static RewardLook of(FragmentRank parts);
    static RewardLook of(FragPurchaseRank pack);
    static RewardLook of(VehicleDrawRank box);
    static RewardLook of(VehicleRank truck);
    // A rewards item, such as "v_r". One that is no box and no pack has no icon.
    static RewardLook ofItem(const std::string& itemID);
};

// Opens the popup that says what a rewards item may hold. False when the item has no odds.
bool showItemOdds(const std::string& itemID);

// A small "i" in the top right corner of the container being built.
ui::Button* addInfoButton(ui::Builder& b, engine::Action onClick);

} // namespace haulton
