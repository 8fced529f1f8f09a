/*
 * Checks the tables of goods, recipes, machines and warehouse levels against each other and
 * against the level unlocks. A broken rule throws, so later lines rely on the earlier ones.
 * checkEconomyData builds one Progression from the tables as they are and passes it to the checks
 * that need unlock levels. The order counts: checkGoods establishes that each product type other
 * than None has a row before checkRecipes looks up its inputs. Sets local to a check find the
 * duplicates.
 */
#include "economy/data_rules.h"

#include "core/progression.h"
#include "economy/manufacture_profile.h"
#include "economy/storage_level.h"
#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"

#include <algorithm>
#include <set>

namespace haulton {

namespace {

using engine::RowCheck;

void checkTaxGood(const RowCheck& check, const ProductProfile& good) {
    check.require(good.goodsType == GoodsType::Currency, "goodsType", "must be Currency for a tax");
    // A ratio of 0 also keeps a tax out of the stocked goods of Progression, from which goodsAt
    // draws.
    check.require(good.storageRatio == 0, "storageRatio", "must be 0 for a tax");
    check.require(good.excludedFromMissions, "excludedFromMissions", "must be true for a tax");
    check.require(good.collectionInterval > 0, "collectionInterval", "must be positive for a tax");
}

void checkStockedGood(const RowCheck& check, const ProductProfile& good, bool obtainable) {
    check.require(good.goodsType != GoodsType::Currency, "goodsType", "Currency is for taxes only");
    check.require(good.collectionInterval == 0, "collectionInterval", "is for taxes only");
    // A good that some level opens must have exactly 1; one that no level opens may have any ratio
    // above 0, such as 0.5.
    check.require(good.storageRatio == 1 || (!obtainable && good.storageRatio > 0), "storageRatio",
                  "must be 1, because missions count items");
    check.require(!obtainable || !good.excludedFromMissions, "excludedFromMissions",
                  "cannot hold: missions ask for any stocked good that a level lists");
}

void checkSource(const RowCheck& check, const ProductProfile& good, const Progression& progression) {
    const BuildingProfile* source = progression.building(good.map, good.collectionSource);
    check.require(source, "collectionSource", "{0} has no {1}", good.map, good.collectionSource);
    // Reads source, which the check above has proved not to be null.
    check.require(source->category() == BulidingFunctionCategory::RawResource ||
                      source->category() == BulidingFunctionCategory::CurrencyCollection,
                  "collectionSource", "must be a raw source or a tax office");
    check.require(good.collectionTime > 0, "collectionTime", "must be positive");
}

void checkGoods(const Progression& progression) {
    std::set<std::pair<MapType, BuildingType>> sources;
    std::set<std::tuple<std::string, std::string, float, float, float>> icons;
    for (const auto& [check, good] : engine::checkedRows<ProductProfile>()) {
        // Progression keeps the first row of a type, so for a second row the addresses differ and
        // the check fails.
        check.require(good.type != ProductType::None && progression.good(good.type) == &good, "type",
                      "must name a good that has no other row");
        check.require(good.tier >= 1, "tier", "must be at least 1");
        check.require(static_cast<bool>(good.icon), "icon", "is missing");
        const engine::Sprite& icon = good.icon;
        // The key joins the picture, badge and tint, so two goods may share a glyph as long as the
        // badge or the tint differs.
        check.require(icons.emplace(icon.glyph + icon.model, icon.badge, icon.tint.r, icon.tint.g, icon.tint.b).second,
                      "icon", "is that of another good");
        check.require(good.canManufacture == (progression.levelOfRecipe(good.type) != Progression::Never),
                      "canManufacture", "must be true exactly when a level lists its recipe");

        if (good.collectionSource == BuildingType::TaxOffice)
            checkTaxGood(check, good);
        else
            checkStockedGood(check, good, progression.levelOf(good.type) != Progression::Never);

        // Without a source there is no building to check, and None must not get into sources,
        // where the second such good of a map would fail.
        if (good.collectionSource == BuildingType::None) continue;
        checkSource(check, good, progression);
        check.require(sources.emplace(good.map, good.collectionSource).second, "collectionSource",
                      "yields another good already");
    }
    // Catches types left out of the table, which the loop over its rows cannot see.
    for (const ProductType type : engine::enumValues<ProductType>())
        RowCheck{ProductProfile::File}.require(type == ProductType::None || progression.good(type), "type",
                                               "{0} has no row", type);
}

void checkTiers(const Progression& progression) {
    const auto& rows = engine::table<ProductProfile>();
    auto goods = progression.goodsAt(progression.cap());
    // Sorted by level and then tier, so comparing neighbours is enough: tiers 1 and 3 at level 2
    // followed by tier 2 at level 5 fail, as 2 is below 3. Goods of one level cannot fail among
    // themselves.
    std::ranges::stable_sort(goods, {},
                             [&](auto* good) { return std::pair(progression.levelOf(good->type), good->tier); });
    for (std::size_t i = 1; i < goods.size(); ++i) {
        // The pointers lead into the table itself, so the difference is the row's index; rows are
        // counted from 1.
        const RowCheck check{ProductProfile::File, static_cast<std::size_t>(goods[i] - rows.data()) + 1};
        check.require(goods[i]->tier >= goods[i - 1]->tier, "tier", "is below that of {0}, which is unlocked earlier",
                      goods[i - 1]->type);
    }
}

void checkInputs(const RowCheck& check, const ManufactureProfile& recipe, const Progression& progression) {
    std::set<ProductType> seen;
    for (const auto& [input, amount] : recipe.inputs) {
        check.require(amount > 0, "inputs", "the amount of {0} must be positive", input);
        check.require(seen.insert(input).second, "inputs", "{0} is named twice", input);
        // The level is compared first: an input without a row has level Never, so for an ordinary
        // unlock level the null from good is not read.
        check.require(progression.levelOf(input) <= recipe.unlockLv && progression.good(input)->storageRatio > 0,
                      "inputs", "{0} cannot be had at level {1}", input, recipe.unlockLv);
    }
}

void checkHost(const RowCheck& check, const ManufactureProfile& recipe, const Progression& progression) {
    const BuildingProfile* host = progression.building(recipe.unlockMap, recipe.unlockBuilding);
    check.require(host && host->functionType == BulidingFunctionType::EndSellingPoint, "unlockBuilding",
                  "must be a selling point of {0}", recipe.unlockMap);
    // The host may open at an earlier level or at the same one; it is read here only after the
    // check for null above.
    check.require(progression.levelOf(host->map, host->type) <= recipe.unlockLv, "unlockBuilding",
                  "opens after level {0}", recipe.unlockLv);
}

// Strikes off every recipe that needs none of those still left; what remains goes round in a circle.
void checkNoCycle() {
    std::set<ProductType> left;
    for (const auto& recipe : engine::table<ManufactureProfile>()) left.insert(recipe.output.product);
    const auto isLeft = [&](const ProductAmount& input) { return left.contains(input.product); };
    // Ends after a pass that strikes off nothing. If A needs only raw goods, B needs A, and C and
    // D need each other, A and B go while C and D stay. The order of the rows changes only the
    // number of passes.
    for (std::size_t before = 0; before != left.size();) {
        before = left.size();
        for (const auto& recipe : engine::table<ManufactureProfile>())
            if (std::ranges::none_of(recipe.inputs, isLeft)) left.erase(recipe.output.product);
    }
    // A recipe that merely needs a product of a cycle is left too, so the row reported may lie
    // outside the cycle itself.
    for (const auto& [check, recipe] : engine::checkedRows<ManufactureProfile>())
        check.require(!isLeft(recipe.output), "inputs", "lead into a cycle of recipes");
}

void checkRecipes(const Progression& progression) {
    std::set<ProductType> outputs;
    for (const auto& [check, recipe] : engine::checkedRows<ManufactureProfile>()) {
        const auto& [output, amount] = recipe.output;
        check.require(outputs.insert(output).second, "output", "{0} has another recipe", output);
        check.require(amount > 0, "output", "the amount must be positive");
        check.require(recipe.time > 0, "time", "must be positive");
        // A recipe that no level lists has level Never, so it fails here for any ordinary
        // unlockLv.
        check.require(recipe.unlockLv == progression.levelOfRecipe(output), "unlockLv",
                      "must be the level that lists {0}", output);
        check.require(engine::findBy(engine::table<ManufactureLevelProfile>(), &ManufactureLevelProfile::type,
                                     recipe.manufactureType),
                      "manufactureType", "{0} is not in {1}", recipe.manufactureType, ManufactureLevelProfile::File);
        checkInputs(check, recipe, progression);
        checkHost(check, recipe, progression);
    }
    // Comes after the rows because it strikes products off by output: two recipes for one product,
    // ruled out above, could hide a cycle.
    checkNoCycle();
}

// What machines and the warehouse have in common; `size` is what a level makes larger.
template <class Level>
void checkLevel(const RowCheck& check, const std::vector<Level>& levels, std::size_t index, int Level::*size,
                std::string_view sizeName) {
    const Level& level = levels[index];
    // cmp_equal compares the signed lv with the unsigned index by value, so a negative lv cannot
    // wrap round to a match.
    check.require(std::cmp_equal(level.lv, index + 1), "lv", "must be {0}: levels run from 1 without gaps", index + 1);
    // The first level needs at least 1 and later ones at least the size before: 1, 1, 3 passes,
    // while 1, 3, 2 fails at level 3.
    check.require(level.*size >= (index > 0 ? levels[index - 1].*size : 1), sizeName,
                  "must be positive and never shrink, at level {0}", level.lv);
    // With three levels the flags must be true, true, false.
    check.require(level.canUpgrade == (index + 1 < levels.size()), "canUpgrade",
                  "must be false for the last level only, at level {0}", level.lv);
}

void checkMachines() {
    std::set<ManufactureType> types;
    for (const auto& [check, machine] : engine::checkedRows<ManufactureLevelProfile>()) {
        check.require(machine.type != ManufactureType::None && types.insert(machine.type).second, "type",
                      "must name a machine that has no other row");
        // The reverse of the check in checkRecipes: there a recipe's machine must have a row, here
        // a machine's row must have a recipe.
        check.require(
            engine::findBy(engine::table<ManufactureProfile>(), &ManufactureProfile::manufactureType, machine.type),
            "type", "has no recipe");
        check.require(machine.location == BuildingType::Warehouse, "location", "must be Warehouse");
        check.require(!machine.levels.empty(), "levels", "must not be empty");
        for (std::size_t i = 0; i < machine.levels.size(); ++i) {
            checkLevel(check, machine.levels, i, &ManufactureLevel::slots, "slots");
            check.require(machine.levels[i].upgradeCost.diamonds >= 0, "upgradeCost", "must not be negative");
        }
    }
}

void checkWarehouse() {
    const auto& levels = engine::document<StorageLevelsProfile>().levels;
    // An empty table would pass the loop below without a single check.
    RowCheck{StorageLevelsProfile::File}.require(!levels.empty(), "levels", "must not be empty");
    for (const auto& [check, level] : engine::checkedRows(levels, StorageLevelsProfile::File)) {
        // Rows count from 1, while checkLevel takes an index from 0.
        checkLevel(check, levels, check.row - 1, &StorageLevel::capacity, "capacity");
        check.require(level.upgrade.coins >= 0, "upgrade", "must not cost a negative amount");
    }
}

} // namespace

void checkEconomyData() {
    const Progression progression;
    checkGoods(progression);
    checkTiers(progression);
    checkRecipes(progression);
    checkMachines();
    checkWarehouse();
}

} // namespace haulton
