/*
 * Holds the game's icons as data and offers lookups over them. UISprites is the plain set of
 * fields tied to a document name, and UISpriteContainer inherits it as a singleton, so callers can
 * either use a lookup or read a sprite member directly. Icons that come in ranks are kept in
 * lists, and their lookups all go through ofRank, which checks the range.
 */
#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/assets/sprite.h"
#include "engine/scene/singleton.h"
#include "vehicles/vehicle_type.h"

namespace haulton {

// Declared with their underlying type, which makes them complete enough to pass by value and cast
// to an index without including their headers.
enum class FragmentRank : int;
enum class FragPurchaseRank : int;
enum class VehicleDrawRank : int;

// The icons that stand for the game's values.
struct UISprites {
    // Names the document that belongs to this set of fields.
    static constexpr auto File = "ui_sprites.json";
    // N, R, SR and SSR.
    using ByRank = std::vector<engine::Sprite>;

    engine::Sprite spr_coins, spr_diamonds, spr_keys, spr_blueprint, spr_research, spr_ticket;
    // Positions in these lists are the numeric values of the rank enums, so the order of the
    // entries matters: value 2 takes the third sprite, the one for SR.
    ByRank spr_frag, spr_fragBox, spr_vehicleBox, spr_icon_vehicleRank, spr_vBoxByVRank;
    engine::Sprite spr_goodsType_material, spr_goodsType_product, spr_goodsType_currency, spr_goodsType_food,
        spr_goodsType_drink, spr_goodsType_farm;
    engine::Sprite spr_manufactoryIcon, spr_finishMission, spr_storage, spr_speedup, spr_construction, spr_resuce,
        spr_trainStation_enable, spr_trainStation_disable, spr_exp, spr_vehicleGiftCar, spr_vehicleAdsCar,
        spr_population, spr_transportSpeed, spr_ad, spr_lock, spr_time;
    engine::Sprite spr_indicatorMode_normal, spr_indicatorMode_upgrade, spr_indicatorMode_none;
    engine::Sprite spr_driver_idle, spr_driver_canCollect, spr_driver_avaliable, spr_driver_noAvaliable;

    // Repeats the name of every sprite member above, odd spellings included. A renamed member has
    // to change here as well, and a new one has to be added to both places.
    ENGINE_FIELDS(spr_coins, spr_diamonds, spr_keys, spr_blueprint, spr_research, spr_ticket, spr_frag, spr_fragBox,
                  spr_vehicleBox, spr_icon_vehicleRank, spr_vBoxByVRank, spr_goodsType_material, spr_goodsType_product,
                  spr_goodsType_currency, spr_goodsType_food, spr_goodsType_drink, spr_goodsType_farm,
                  spr_manufactoryIcon, spr_finishMission, spr_storage, spr_speedup, spr_construction, spr_resuce,
                  spr_trainStation_enable, spr_trainStation_disable, spr_exp, spr_vehicleGiftCar, spr_vehicleAdsCar,
                  spr_population, spr_transportSpeed, spr_ad, spr_lock, spr_time, spr_indicatorMode_normal,
                  spr_indicatorMode_upgrade, spr_indicatorMode_none, spr_driver_idle, spr_driver_canCollect,
                  spr_driver_avaliable, spr_driver_noAvaliable)
};

// Looks those icons up. What has no icon gives the empty sprite.
class UISpriteContainer : public engine::Singleton<UISpriteContainer>, public UISprites {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated UI Sprite container");

    engine::Sprite getCurrencyIcon(CurrencyType type) const;
    engine::Sprite getGoodsTypeIcon(GoodsType type) const;
    engine::Sprite getFragmentIcon(FragmentRank rank) const { return ofRank(spr_frag, rank); }
    engine::Sprite getFragmentBoxIcon(FragPurchaseRank rank) const { return ofRank(spr_fragBox, rank); }
    engine::Sprite getVehicleBoxIcon(VehicleDrawRank rank) const { return ofRank(spr_vehicleBox, rank); }
    engine::Sprite getVehicleRankIcon(VehicleRank rank) const { return ofRank(spr_icon_vehicleRank, rank); }
    // Indexed by the vehicle's own rank, unlike getVehicleBoxIcon, which takes the rank of a draw;
    // the two lists aren't interchangeable.
    engine::Sprite getVehicleBoxByVehicleRank(VehicleRank rank) const { return ofRank(spr_vBoxByVRank, rank); }
    engine::Sprite getManufactoryIcon() const { return spr_manufactoryIcon; }
    engine::Sprite getFinishMissionIcon() const { return spr_finishMission; }

private:
    void onCreate() override;

    // Shared by the rank lookups, whatever their enum type.
    template <class Rank> static engine::Sprite ofRank(const ByRank& sprites, Rank rank) {
        // A negative rank turns into a huge unsigned number, so the single comparison below
        // rejects both ends: -1 and, in a list of four, 4 give the empty sprite.
        const auto index = static_cast<std::size_t>(rank);
        return index < sprites.size() ? sprites[index] : engine::Sprite{};
    }
};

} // namespace haulton
