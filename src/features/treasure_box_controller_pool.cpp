/*
 * Moves boxes through the saved pool: they enter idle, begin to open when openPoolBox gives them a
 * claim time, and can be claimed once it has passed. The methods share the one list held by
 * TreasureBoxSave, and adding, opening and removing write it to the disk at once. canClaimBox only
 * answers; the content is paid and the box removed in separate calls.
 */
#include "features/treasure_box_controller.h"

#include "core/utils.h"
#include "features/treasure_box_save.h"
#include "services/analytics_controller.h"

namespace haulton {

std::list<TreasureBoxDetails>& TreasureBoxController::getPoolBoxes() const {
    return TreasureBoxSave::treasurePoolData().boxDetails;
}

std::vector<TreasureBoxDetails*> TreasureBoxController::getPoolOpeningBoxes() const {
    std::vector<TreasureBoxDetails*> opening;
    for (TreasureBoxDetails& box : getPoolBoxes())
        if (box.isBeingOpened()) opening.push_back(&box);
    return opening;
}

TreasureBoxDetails* TreasureBoxController::getPoolTreasureBox(const std::string& ID) const {
    TreasureBoxDetails* box = engine::findBy(getPoolBoxes(), &TreasureBoxDetails::ID, ID);
    if (!box) engine::log::warning("Treasure box not found: {0}", ID);
    return box;
}

// Both limits must leave room. With the defaults of 3 and 4, three idle boxes block a fourth,
// while two idle and one opening still admit another.
bool TreasureBoxController::canAddBoxToPool() const {
    return std::ranges::count_if(getPoolBoxes(), &TreasureBoxDetails::isIdle) < limit_idleBox &&
           std::ssize(getPoolBoxes()) < limit_poolBox;
}

TreasureBoxDetails* TreasureBoxController::addTreasureBoxToPool(TreasureBoxRank rank) {
    engine::log::info("addTreasureBox");
    if (!canAddBoxToPool()) {
        engine::log::error("Cannot add box to pool");
        return nullptr;
    }
    auto box = generateBox(rank, true);
    if (!box) return nullptr;
    engine::log::info("Add treasure box: {0}", box->ID);
    if (engine::findBy(getPoolBoxes(), &TreasureBoxDetails::ID, box->ID)) {
        engine::log::error("Pool already have box with ID: {0}", box->ID);
        return nullptr;
    }
    // The pool is a list, so the returned pointer survives the adding and removing of other boxes.
    // It ends with its own box.
    TreasureBoxDetails& added = getPoolBoxes().emplace_back(std::move(*box));
    TreasureBoxSave::Save();
    return &added;
}

// Takes a copy, because a caller may pass the ID held by the very box being removed, and the
// comparison still needs it for the boxes after that.
void TreasureBoxController::removeBoxFromPool(std::string ID) {
    engine::log::info("Remove treasure box: {0}", ID);
    if (std::erase_if(getPoolBoxes(), [&](const TreasureBoxDetails& box) { return box.ID == ID; }) == 0)
        return engine::log::error("Cannot remove treasure box.");
    TreasureBoxSave::Save();
}

engine::DateTime TreasureBoxController::openPoolBox(const std::string& ID) {
    // Checked before the box is looked up. With the default limit of 1, asking again for the box
    // that is opening ends here with the default date; the branch that returns its claim time
    // needs a higher limit.
    if (std::ssize(getPoolOpeningBoxes()) >= limit_openingBox) {
        engine::log::error("Already reach opening box count limit. Ignore.");
        return {};
    }
    TreasureBoxDetails* box = getPoolTreasureBox(ID);
    if (!box) {
        engine::log::error("No treasure box with ID {0} found.", ID);
        return {};
    }
    if (box->isBeingOpened()) {
        engine::log::error("Treasure box is being opened. Claim time: {0}.", box->claimTime);
        return box->claimTime;
    }
    // Setting the date is what turns an idle box into an opening one. With 30 minutes, a box
    // opened at 10:00 gets 10:30.
    box->claimTime = Tembro::Utils::GetLocalDateTime().addMinutes(getOpenMinutes(box->rank));
    engine::log::info("Treasure box can be claimed at {0}", box->claimTime);
    TreasureBoxSave::Save();
    AnalyticsController::Instance->logEvent("open_tb");
    return box->claimTime;
}

// An idle box holds the default date, which is no claim time, so it is ruled out before the clock
// is compared. At the exact claim time the answer is still false.
bool TreasureBoxController::canClaimBox(const std::string& ID) const {
    const TreasureBoxDetails* box = getPoolTreasureBox(ID);
    if (!box)
        engine::log::error("No treasure box with ID {0} found.", ID);
    else if (box->isIdle())
        engine::log::error("Treasure box with ID {0} is not being opened", ID);
    else
        return Tembro::Utils::GetLocalDateTime() > box->claimTime;
    return false;
}

void TreasureBoxController::listPoolBoxes() const {
    for (const TreasureBoxDetails& box : getPoolBoxes()) engine::log::info("{0}, {1}", box.ID, box.claimTime);
}

} // namespace haulton
