#pragma once

#include "core/custom_save_controller.h"
#include "features/treasure_box_save.h"

#include <type_traits>

// The keyed stores of all features, side by side so that no two share an entry.
namespace haulton {

struct FragmentSave : KeyedStore<FragmentSave> {
    static constexpr auto SavePath = "__FS";
};

struct EventMissionSave : KeyedStore<EventMissionSave> {
    static constexpr auto SavePath = "__EMS";
};

struct IAPSave : KeyedStore<IAPSave> {
    static constexpr auto SavePath = "__IAS";
};

struct InterstitialSave : KeyedStore<InterstitialSave> {
    static constexpr auto SavePath = "__IS";
};

struct DailyAdsSave : KeyedStore<DailyAdsSave> {
    static constexpr auto SavePath = "__DAS";
};

struct RatingSave : KeyedStore<RatingSave> {
    static constexpr auto SavePath = "__RS";
};

struct DeepLinkSave : KeyedStore<DeepLinkSave> {
    static constexpr auto SavePath = "__DLS";
};

struct PromotionalIAPSave : KeyedStore<PromotionalIAPSave> {
    static constexpr auto SavePath = "__PIS";
};

struct DailyShopSave : KeyedStore<DailyShopSave> {
    static constexpr auto SavePath = "__DSS";
};

struct DailyRewardsSave : KeyedStore<DailyRewardsSave> {
    static constexpr auto SavePath = "__DRS";
};

struct AchievementSave : KeyedStore<AchievementSave> {
    static constexpr auto SavePath = "__AS";
};

struct TutorialSave : KeyedStore<TutorialSave> {
    static constexpr auto SavePath = "_TS";
};

template <class... Stores> struct StoreList {
    static void forEach(auto&& visit) { (visit(std::type_identity<Stores>{}), ...); }
};

// Every feature store, in the order in which the full reset deletes them. Deleting a store empties it in
// memory as on the disk, so a store that is missing here would outlive the reset.
using FeatureStores =
    StoreList<TreasureBoxSave, FragmentSave, DailyRewardsSave, DeepLinkSave, DailyShopSave, RatingSave, TutorialSave,
              PromotionalIAPSave, EventMissionSave, AchievementSave, DailyAdsSave, IAPSave, InterstitialSave>;

} // namespace haulton
