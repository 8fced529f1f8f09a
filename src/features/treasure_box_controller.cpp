/*
 * Rolls the content of boxes from the profile of their rank and pays that content out. generateBox
 * first lets FragmentDraw collect fragments entry by entry, then swaps some for required
 * categories, and rolls the currencies last. claimTreasureBoxContent turns fragments that exceed
 * the storage into currency through the caller's function and reports the whole result in one
 * event. It does not touch the pool, so taking the box out is left to the caller.
 */
#include "features/treasure_box_controller.h"

#include "core/utils.h"
#include "economy/fragment_controller.h"
#include "engine/assets/data_folder.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "features/treasure_box_save.h"

namespace haulton {
namespace {

using Tembro::Utils::RandomGetFromListExcept;

// The added one makes max itself a possible result: 1 to 3 asks for range(1, 4). Saturating keeps
// the largest int from wrapping to a negative bound.
int between(int min, int max) {
    return engine::random().range(min, engine::saturatingAdd(max, 1));
}

// Draws the fragments of one box, each kind at most once. A pick with nothing left to pick from is
// skipped.
class FragmentDraw {
public:
    std::vector<FragmentAmount> frags;

    void add(const TBFragmentCount& entry) {
        if (engine::random().value() > entry.probability) return;
        const auto candidates = FragmentController::Instance->getAllFragmentProfiles(entry.fragRank);
        const int kinds = between(entry.min_subFragTypes, entry.max_subFragTypes);
        int left = between(entry.min, entry.max);
        // kinds is the divisor below, so a roll of zero or less has to leave here.
        if (kinds < 1) return;

        // Rounded up so that the last kinds absorb the difference: 10 over 3 kinds has a share of
        // 4 and gives 4, 4 and 2. Small totals can run out early: 4 over 3 gives 2, 2 and 0.
        const int share = engine::ceilToInt(static_cast<float>(left) / static_cast<float>(kinds));
        for (int i = 0; i < kinds; ++i) {
            const FragmentProfile* kind = RandomGetFromListExcept(candidates, chosen);
            // What is left of the total is not handed out. With two candidates for the 10 over 3
            // above, the box gets 4 and 4.
            if (!kind) return;
            frags.push_back({kind->ID, std::min(share, left)});
            left -= frags.back().amount;
            chosen.push_back(kind);
            categories.push_back(kind->category);
            engine::addOnce(ranks, entry.fragRank);
        }
    }

    // A missing category takes the place, and the amount, of a fragment of the same rank.
    void ensure(FragmentCategory category) {
        if (engine::contains(categories, category)) return;
        const auto& fragments = *FragmentController::Instance;
        // Searches only the ranks drawn so far, which is what gives sameRank an entry to pick
        // from.
        const FragmentProfile* kind =
            RandomGetFromListExcept(fragments.getAllFragmentProfiles(ranks, category), chosen);
        if (!kind) return;

        std::vector<FragmentAmount*> sameRank;
        for (FragmentAmount& entry : frags)
            if (fragments.getRank(entry.ID) == kind->rank) sameRank.push_back(&entry);
        engine::random().pick(sameRank)->ID = kind->ID;
        chosen.push_back(kind);
    }

private:
    FragmentController::Profiles chosen;
    std::vector<FragmentCategory> categories;
    std::vector<FragmentRank> ranks;
};

} // namespace

void TreasureBoxController::onCreate() {
    for (const auto& profile : engine::table<TreasureBoxProfile>()) _tbRank_profile_map.set(profile.rank, &profile);
    // Called for its side effect: the stored pool is loaded now and not at the first request.
    TreasureBoxSave::treasurePoolData();
}

const TreasureBoxProfile* TreasureBoxController::GetProfile(TreasureBoxRank rank) const {
    return _tbRank_profile_map.contains(rank) ? _tbRank_profile_map.at(rank) : nullptr;
}

std::optional<TreasureBoxDetails> TreasureBoxController::generateBox(TreasureBoxRank rank, bool logInfo) const {
    const TreasureBoxProfile* profile = GetProfile(rank);
    if (!profile) {
        engine::log::error("No treasure box profile with rank {0}", rank);
        return std::nullopt;
    }
    FragmentDraw draw;
    for (const TBFragmentCount& entry : profile->frags) draw.add(entry);
    // Runs after the last draw, so a category that a later entry brings in needs no swap. Only IDs
    // change here; the number of entries and their amounts stay.
    for (const TBFragmentCategory& required : profile->fragCategories) draw.ensure(required.category);

    // The ID joins the local time and a small random number. Two boxes could still share one, so
    // addTreasureBoxToPool checks before it stores. claimTime keeps its default, which makes the
    // box idle.
    TreasureBoxDetails box{
        .ID = fmt::format("{0}_{1}", Tembro::Utils::GetLocalDateTime(), engine::noise().range(0, 10'000)),
        .rank = rank,
        .frags = std::move(draw.frags)};
    for (const auto& [type, min, max] : profile->currencies) box.currencies.push_back({type, between(min, max)});
    if (logInfo) {
        engine::log::info("Treasure box generated");
        engine::log::info("ID: {0}", box.ID);
        engine::log::info("rank: {0}", box.rank);
    }
    return box;
}

void TreasureBoxController::claimTreasureBoxContent(TreasureBoxDetails& box,
                                                    const std::function<void(int, CurrencyType)>& addCurrencyAction,
                                                    int multiplier) const {
    auto& fragments = *FragmentController::Instance;
    FragmentAmounts overflows, ownedBefore;
    CurrencyAmounts converted;
    // Bound by reference, so listeners see the multiplied amounts. Claiming the same box again
    // would multiply again: 5 with a multiplier of 2 becomes 10, then 20.
    for (auto& [ID, amount] : box.frags) {
        amount = engine::saturatingMultiply(amount, multiplier);
        engine::log::info("TB - Content: {0}: {1}", ID, amount);
        if (!fragments.registerFragID(ID)) continue;
        // Read before addFrags changes the count, as the overflow below is too.
        ownedBefore.set(ID, {ID, fragments.getFrags(ID)});

        const int overflow = fragments.getOverflowFrags(ID, amount);
        engine::log::info("TB - Overflow frags of {0} = {1}", ID, overflow);
        if (overflow > 0) {
            engine::log::info("TB - Part of this content cannot be added due to max storage. Do partly conversion");
            overflows.set(ID, {ID, overflow});
            const auto [type, paid] = fragments.convertToCurrency(ID, overflow, addCurrencyAction);
            // The first access creates an empty entry, so payments for several fragments in one
            // currency add up: 30 and then 20 are reported as 50.
            converted[type] = {type, engine::saturatingAdd(converted[type].amount, paid)};
        }
        fragments.addFrags(ID, amount);
    }
    for (auto& [type, amount] : box.currencies) {
        amount = engine::saturatingMultiply(amount, multiplier);
        engine::log::info("TB - Content: {0}: {1}", type, amount);
        addCurrencyAction(amount, type);
    }
    OnTreasureBoxContentClaimed(box, overflows, converted, ownedBefore);
}

} // namespace haulton
