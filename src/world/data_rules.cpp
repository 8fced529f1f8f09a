/*
 * Tests the data tables against each other and against the models and palette. One Progression,
 * which tells at what level a map or building opens and how much the player can store by then, is
 * shared by the checks that depend on levels. Rules about single rows run first, because the later
 * ones on upgrades and on the start of a game follow pointers from lookups that those rows must
 * satisfy. A broken rule ends in engine::DataError, so the data has passed all of them once
 * checkWorldData returns.
 */
#include "world/data_rules.h"

#include "core/game_data.h"
#include "core/level_unlock.h"
#include "core/player_level.h"
#include "core/progression.h"
#include "economy/manufacture_profile.h"
#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "engine/world3d/models.h"
#include "engine/world3d/palette.h"
#include "vehicles/vehicle_profile.h"
#include "world/building_looks.h"
#include "world/building_upgrade.h"
#include "world/camera_profile.h"
#include "world/logistics_vehicle.h"
#include "world/map_profile.h"
#include "world/tax_profile.h"

#include <algorithm>
#include <set>

namespace haulton {

namespace {

using engine::RowCheck;
using Category = BulidingFunctionCategory;

// Gives the first row of that type, or null. checkMaps relies on "first" to spot duplicates.
const MapProfile* findMap(MapType map) {
    return engine::findBy(engine::table<MapProfile>(), &MapProfile::type, map);
}

// A good belongs to a building when both its map and its source match, so the same building type
// can yield different goods on two maps. Null means nothing is collected there, which
// checkFunction refuses for raw sources and tax offices.
const ProductProfile* yieldOf(const BuildingProfile& building) {
    for (const ProductProfile& good : engine::table<ProductProfile>())
        if (good.map == building.map && good.collectionSource == building.type) return &good;
    return nullptr;
}

void checkMaps(const Progression& progression) {
    for (const auto& [check, map] : engine::checkedRows<MapProfile>()) {
        // Comparing addresses finds duplicates: for a second row of the same type, findMap returns
        // the first one, which is a different object.
        check.require(map.type != MapType::Common && findMap(map.type) == &map, "type",
                      "must name a map that has no other row");
        check.require(map.tier >= 1, "tier", "must be at least 1");
        // A map that opens only above the level cap fails as well.
        check.require(progression.levelOf(map.type) <= progression.cap(), "type", "no level opens {0}", map.type);
    }
    RowCheck{LevelUnlocksProfile::File, 1}.require(progression.levelOf(MapType::Map1) == 1, "map", "must be Map1");
}

void checkSettings() {
    const RowCheck check{BuildingSettings::File};
    const auto& styles = engine::document<BuildingSettings>().residenceApSuffixes;
    check.require(!styles.empty(), "residenceApSuffixes", "must not be empty");
    // checkResidenceBodies joins tier and style with an underscore, as in "2_" and the style, so
    // the style must not bring another one.
    for (const std::string& style : styles)
        check.require(!style.empty() && style.find('_') == std::string::npos, "residenceApSuffixes",
                      "\"{0}\" must be a word without an underscore", style);

    // The key is the pair, so level 2 may be listed once for each map, but not twice for one.
    std::set<std::pair<MapType, int>> seen;
    const auto& taxes = engine::document<TaxCollectionProfile>().taxProfiles;
    for (const auto& [taxCheck, tax] : engine::checkedRows(taxes, TaxCollectionProfile::File))
        taxCheck.require(seen.emplace(tax.map, tax.buildingLv).second, "buildingLv", "is listed twice");
}

void checkPlace(const RowCheck& check, const BuildingProfile& building, const Progression& progression) {
    // The lookup has to lead back to this very row; a repeated type on the same map leads to only
    // one of its rows, and the other fails.
    check.require(building.type != BuildingType::None && progression.building(building.map, building.type) == &building,
                  "type", "must name a building that has no other row on {0}", building.map);
    check.require(progression.levelOf(building.map, building.type) != Progression::Never, "type",
                  "no level lists {0} of {1}", building.type, building.map);
    // Shared buildings leave early because the rules below need a map row, and checkMaps allows
    // none for Common.
    if (building.map == MapType::Common) {
        check.require(building.isDefault, "isDefault", "must be true for a shared building");
        check.require(building.acceptedGoods.empty(), "acceptedGoods", "must be empty for a shared building");
        return;
    }
    check.require(findMap(building.map), "map", "{0} is not in {1}", building.map, MapProfile::File);
    // A type is either shared or tied to maps. Several maps may each have their own row for it.
    check.require(!progression.building(MapType::Common, building.type), "type", "is a shared building already");
    check.require(building.type != BuildingType::TaxOffice || building.map != MapType::Map3, "map",
                  "only Map1 and Map2 have a tax office");
}

void checkFunction(const RowCheck& check, const BuildingProfile& building) {
    const Category category = building.category();
    check.require(building.tier >= 1, "tier", "must be at least 1");
    check.require(building.acceptedGoods.empty() || category == Category::Residential ||
                      category == Category::EndSellingPoint,
                  "acceptedGoods", "is for residences and selling points only");
    // Comparing the two conditions checks both directions: a tax office needs this category, and
    // no other building may have it.
    check.require((category == Category::CurrencyCollection) == (building.type == BuildingType::TaxOffice),
                  "functionType", "must be CurrencyCollection exactly for a tax office");
    if (category == Category::RawResource || category == Category::CurrencyCollection)
        check.require(yieldOf(building), "type", "no good of {0} is collected here", ProductProfile::File);
}

// Lists the upgrades in the order in which the player reaches them. The opening level is a real
// one here, as checkPlace has refused buildings that no level lists.
std::vector<BuildingUpgrade> upgradesOf(const BuildingProfile& building, const Progression& progression) {
    const auto& settings = engine::document<BuildingSettings>();
    const int opens = progression.levelOf(building.map, building.type);
    std::vector<int> levels;
    // A residence that opens at level 3 with two upgrades gets them at levels 4 and 5. A raw
    // source waits one level longer, so the same numbers give 5 and 6.
    if (building.category() == Category::Residential)
        for (int i = 1; i <= settings.resideceUpgrades; ++i) levels.push_back(opens + i);
    if (building.category() == Category::RawResource)
        for (int i = 1; i <= settings.resourcesPtUpgrades; ++i) levels.push_back(opens + i + 1);
    // Each recipe made in the building adds an upgrade at its own unlock level, whatever the
    // building's category.
    for (const auto& recipe : engine::table<ManufactureProfile>())
        if (recipe.unlockMap == building.map && recipe.unlockBuilding == building.type)
            levels.push_back(recipe.unlockLv);
    std::ranges::sort(levels);

    // Building levels count from 2, as a new building is at 1. Sorting first means that levels
    // above the cap fall off the end and leave no gap: player levels 5, 6 and 9 under a cap of 8
    // become building levels 2 and 3. Two entries at the same player level stay two upgrades.
    std::vector<BuildingUpgrade> upgrades;
    for (const int playerLv : levels)
        if (playerLv <= progression.cap()) upgrades.push_back({playerLv, static_cast<int>(upgrades.size()) + 2});
    return upgrades;
}

// Goods only get better and the warehouse only larger, so what fits at all fits at the cap. A recipe
// cannot wait for that, because missions ask for its good from its own level on.
void checkUpgrades(const RowCheck& check, const BuildingProfile& building, const Progression& progression) {
    const bool residence = building.category() == Category::Residential;
    for (const BuildingUpgrade& upgrade : upgradesOf(building, progression)) {
        // With a cap of 30, an upgrade due at level 8 is measured at 8 for a selling point and at
        // 30 for other buildings.
        const int lv = building.category() == Category::EndSellingPoint ? upgrade.playerLv : progression.cap();
        // The value of a residence's upgrade follows the tier of its map, that of other buildings
        // their own tier.
        const float value = upgrade.missionValue(residence ? findMap(building.map)->tier : building.tier);
        check.require(progression.fewestItemsWorth(value, lv) <= progression.reachableStorage(lv) / 2, "tier",
                      "its upgrade to lv {0} does not fit half the warehouse at level {1}", upgrade.lv, lv);
    }
}

void checkPopulation(const Progression& progression) {
    std::vector<int> openings;
    for (const BuildingProfile& building : engine::table<BuildingProfile>())
        if (building.category() == Category::Residential)
            openings.push_back(progression.levelOf(building.map, building.type));

    // The level it is built at, plus one for each upgrade.
    const int topLv = engine::document<BuildingSettings>().resideceUpgrades + 1;
    const auto& levels = engine::document<PlayerLevelsProfile>().playerLevels;
    for (const auto& [check, level] : engine::checkedRows(levels, PlayerLevelsProfile::File)) {
        int people = 0;
        // Two people for each level that a residence can have by then, matching the schedule in
        // upgradesOf. If it opens at 3 and has two upgrades, it houses 0 people at player level 2,
        // 4 at level 4, and 6 from level 5 on, where the clamp holds it.
        for (const int opens : openings) people += 2 * std::clamp(level.lv - opens + 1, 0, topLv);
        // Rows above the cap are exempt, since no residence upgrade comes after it.
        check.require(level.lv > progression.cap() || people >= level.maxPopulation, "maxPopulation",
                      "the residences house {0} at most", people);
    }
}

// Experience comes only from missions, and upgrades need three goods: a new game must get to both.
void checkStart(const Progression& progression) {
    const LevelUnlock& first = engine::document<LevelUnlocksProfile>().levelUnlocks.front();
    std::vector<int> prices;
    std::set<GoodsType> obtainable, accepted;
    for (const BuildingLevel& entry : first.buildings) {
        const BuildingProfile& building = *progression.building(entry.map, entry.building);
        // An entry with a level above 0 is already standing when the game starts; one at 0 still
        // has to be bought.
        const bool owned = entry.lv > 0;
        if (owned) accepted.insert(building.acceptedGoods.begin(), building.acceptedGoods.end());
        // Accepted goods must be gathered before this skip, because the buildings that accept
        // goods are residences and selling points, not raw sources.
        if (building.category() != Category::RawResource) continue;
        if (owned) obtainable.insert(yieldOf(building)->goodsType);
        // A source that the player owns costs nothing but still counts towards the three.
        prices.push_back(owned ? 0 : building.basePrice() * findMap(building.map)->tier);
    }

    const RowCheck check{LevelUnlocksProfile::File, 1};
    check.require(std::ranges::any_of(obtainable, [&](GoodsType goods) { return accepted.contains(goods); }),
                  "buildings", "must give a raw source and a building that accepts its good");
    // The coins of a fresh GameData plus the gifts of the first level are all that can be spent
    // here.
    int coins = GameData{}.coins;
    for (const CurrencyAmount& gift : first.currencies)
        if (gift.type == CurrencyType::Coin) coins += gift.amount;
    std::ranges::sort(prices);
    // After sorting, the first three are the cheapest: prices of 0, 50, 120 and 300 need 170
    // coins. The size test comes first because it guards the indexing.
    check.require(prices.size() >= 3 && prices[0] + prices[1] + prices[2] <= coins, "buildings",
                  "must hold three raw sources that {0} coins can buy", coins);
}

void checkLogistics() {
    std::set<GoodsType> listed, carried;
    for (const auto& [check, row] : engine::checkedRows<LogisticsVehicle>()) {
        check.require(listed.insert(row.goodsType).second, "goodsType", "is listed twice");
        // Only default trucks count, so a good whose row names just other trucks is reported
        // below.
        for (const VehicleProfile& truck : engine::table<VehicleProfile>())
            if (truck.isDefault && engine::contains(row.vehicleTypes, truck.type)) carried.insert(row.goodsType);
    }
    for (const ProductProfile& good : engine::table<ProductProfile>())
        RowCheck{LogisticsVehicle::File}.require(carried.contains(good.goodsType), "vehicleTypes",
                                                 "no default truck carries {0}", good.goodsType);
}

void checkResidenceBodies() {
    const auto& looks = engine::document<BuildingLooks>();
    const RowCheck check{BuildingLooks::File};
    check.require(!looks.residenceColors.empty(), "residenceColors", "must not be empty");
    for (const std::string& color : looks.residenceColors)
        check.require(engine::basePalette().contains(color), "residenceColors", "{0} is not in the palette", color);
    for (const std::string& style : engine::document<BuildingSettings>().residenceApSuffixes) {
        // Every style needs a model for every tier, so adding one style calls for ResidenceTiers
        // more models.
        for (int tier = 1; tier <= BuildingLooks::ResidenceTiers; ++tier) {
            const std::string body = looks.body({}, MapType::Map1, fmt::format("{0}_{1}", tier, style));
            RowCheck{BuildingSettings::File}.require(engine::hasModel(body), "residenceApSuffixes",
                                                     "there is no model \"{0}\"", body);
        }
    }
}

void checkBodies() {
    const auto& looks = engine::document<BuildingLooks>();
    for (const auto& [check, building] : engine::checkedRows<BuildingProfile>()) {
        std::vector<std::string> models{BuildingLooks::site(building)};
        // Residences have no single body; theirs are covered by checkResidenceBodies. Their
        // building site is still checked here.
        if (building.category() != Category::Residential) models.push_back(looks.body(building, building.map, {}));
        for (const std::string& model : models)
            check.require(engine::hasModel(model), "type", "there is no model \"{0}\"", model);
    }
    for (const std::string& mill : looks.mills)
        RowCheck{BuildingLooks::File}.require(engine::hasModel(mill), "mills", "there is no model \"{0}\"", mill);
}

void checkCamera() {
    const RowCheck check{CameraProfile::File};
    const auto& camera = engine::document<CameraProfile>();
    check.require(0 < camera.fov_min && camera.fov_min < camera.fov_max, "fov_min", "must be between 0 and fov_max");
    check.require(camera.fov_min <= camera.fov_default && camera.fov_default <= camera.fov_max, "fov_default",
                  "must be between fov_min and fov_max");
    // Exactly one row for each type, so that a focus has a profile and there is no doubt which.
    for (const CameraFocusType type : engine::enumValues<CameraFocusType>())
        check.require(std::ranges::count(camera.focusProfiles, type, &FocusProfile::type) == 1, "focusProfiles",
                      "needs one row for {0}", type);
    for (const auto& [rowCheck, focus] : engine::checkedRows(camera.focusProfiles, CameraProfile::File)) {
        // Easing covers a share of the remaining way, so a share of 0 stands still, and even 0.2
        // goes from 10 to 8 to 6.4 without landing exactly. Arrival therefore needs a distance
        // above 0; a squared distance of 3 is about 1.7 units.
        rowCheck.require(focus.lerp_translate > 0 && focus.sqrtDistDeterminedFocused > 0, "lerp_translate",
                         "and sqrtDistDeterminedFocused must be above 0, or the camera never arrives");
        rowCheck.require(focus.useAutoCancel == (focus.type == CameraFocusType::Area), "useAutoCancel",
                         "must be set for Area, and only there");
    }
}

} // namespace

void checkWorldData() {
    const Progression progression;
    checkMaps(progression);
    checkSettings();
    for (const auto& [check, building] : engine::checkedRows<BuildingProfile>()) {
        checkPlace(check, building, progression);
        checkFunction(check, building);
    }
    // Has to follow the loop above: it dereferences yieldOf for owned sources, which checkFunction
    // has shown to exist.
    checkStart(progression);
    for (const auto& [check, building] : engine::checkedRows<BuildingProfile>())
        checkUpgrades(check, building, progression);
    RowCheck{BuildingProfile::File}.require(progression.building(MapType::Common, BuildingType::Warehouse), "type",
                                            "Common needs a Warehouse");
    checkPopulation(progression);
    checkLogistics();
    checkResidenceBodies();
    checkBodies();
    checkCamera();
}

} // namespace haulton
