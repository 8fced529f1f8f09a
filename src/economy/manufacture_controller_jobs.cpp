/*
 * Runs the job queues of the machines. A new job goes to the back of its machine's queue and its
 * inputs are taken from stock; startManufacture then sets the first unfinished job to Working,
 * checkJobsDone turns it to Completed once its date has passed, and it leaves through harvesting
 * or cancelling. End dates are chained, each job starting where the one in front ends, so a change
 * to one date has to be carried to the jobs behind it. Callers hand in a reference to a queued
 * job, which locate turns into a machine and a list position before the queue is changed.
 */
#include "economy/manufacture_controller.h"

#include "core/game_controller.h"
#include "core/game_save.h"
#include "core/utils.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "services/analytics_controller.h"
#include "services/watch_ad_controller.h"
#include "ui/ui_controller.h"

namespace haulton {
namespace {

// Real seconds. checkJobsDone returns early until this much time has passed since its last pass.
constexpr double SecondsBetweenChecks = 0.05;

// Negative once the date has passed, so callers that need a length of time have to clamp it.
engine::TimeSpan timeLeft(const ManufactureStatus& job) {
    return job.completeDate - Tembro::Utils::GetLocalDateTime();
}

float minutesLeft(const ManufactureStatus& job) {
    return static_cast<float>(timeLeft(job).totalMinutes());
}

// A job stays Working from the moment its date passes until the next check.
bool isRunning(const ManufactureStatus& job) {
    return job.state == ManufactureState::Working && timeLeft(job) > engine::TimeSpan{};
}

// Adds up the units of the whole list, so goods that fit one by one but not together are refused.
// Callers test this before they change anything.
bool checkStorageFor(const std::vector<ProductAmount>& goods) {
    if (StorageController::Instance->isStorageEnough(ProductsController::Instance->getStorageNeeded(goods)))
        return true;
    engine::log::error("Not enough storage. Check storage first.");
    return false;
}

} // namespace

// The live list, not a copy: its elements are the very objects that locate can find again by
// address.
const std::list<ManufactureStatus>& ManufactureController::getAllManufactureStatus(ManufactureType type) const {
    return machines.at(type).manufactures;
}

// Null when no machine has a job. Finished jobs that still wait for harvest count too, and of two
// equal dates the one met first wins.
const ManufactureStatus* ManufactureController::getLastToBeCompletedManufacture() const {
    const ManufactureStatus* last = nullptr;
    for (const auto& [type, machine] : machines)
        for (const ManufactureStatus& job : machine.manufactures)
            if (!last || job.completeDate > last->completeDate) last = &job;
    return last;
}

// Compares addresses, not contents, so a job with equal fields that lives elsewhere is not found.
// The position it gives stays valid while other jobs join or leave, because list iterators do.
std::optional<ManufactureController::Place> ManufactureController::locate(const ManufactureStatus& job) {
    for (auto& [type, machine] : machines)
        for (Job queued = machine.manufactures.begin(); queued != machine.manufactures.end(); ++queued)
            if (&*queued == &job) return Place{machine, queued};
    engine::log::error("Internal data doesn't contain such manufacture. "
                       "Make sure manufactureStatus is not cloned or created elsewhere.");
    return std::nullopt;
}

// Queuing

bool ManufactureController::hasEnoughInputToManufacture(ProductType product) const {
    // A recipe without inputs passes. The recipe must exist, which canManufacture makes sure of
    // before it calls this.
    return std::ranges::all_of(recipes.at(product)->inputs, [](const ProductAmount& input) {
        return ProductsController::Instance->getProductsOwned(input.product) >= input.amount;
    });
}

bool ManufactureController::canManufacture(ProductType product, bool log) const {
    if (!getManufactureProfile(product)) return false;
    // All three are worked out before they are combined, so that the log line can show each reason
    // and not just the first that fails.
    const bool unlocked = isManufactureUnlocked(product);
    const bool enoughSlots = isEnoughEmptySlots(product);
    const bool enoughInputs = hasEnoughInputToManufacture(product);
    if (log)
        engine::log::info("Unlocked: {0} , Enough Slots: {1} , Enough Inputs: {2}", unlocked, enoughSlots,
                          enoughInputs);
    return unlocked && enoughSlots && enoughInputs;
}

const ManufactureStatus* ManufactureController::manufacture(ProductType product) {
    if (!canManufacture(product, true)) {
        engine::log::error("{0} cannot be manufactured. Examine canManufacture().", product);
        return nullptr;
    }
    const ManufactureProfile& recipe = *recipes.at(product);
    ManufactureTypeData& machine = machines.at(recipe.manufactureType);
    // The job is built in place inside the list, so the pointer returned below stays good until
    // the job is removed.
    const Job job = machine.manufactures.emplace(machine.manufactures.end());
    job->product = product;
    // The new job has no date yet, so it does not count itself among the dated ones.
    if (willStartManufactureAutomatically(machine)) setStatusDate({machine, job});
    for (const auto& [input, amount] : recipe.inputs) ProductsController::Instance->addProductsOwned(input, -amount);
    GameSave::SaveGameData(machine);
    engine::log::info("Queue Manufacture: {0} ({1}). Completion: {2}", product, recipe.manufactureType,
                      job->completeDate);
    // Does nothing if a job in front is already running; on an idle machine it sets the new job
    // going at once.
    startManufacture(machine);
    AnalyticsController::Instance->logEvent("manufacture", {{"product", product}});
    return &*job;
}

// A job behind as many dated ones as there are slots would meet a stall, so its end is not known yet.
bool ManufactureController::willStartManufactureAutomatically(const ManufactureTypeData& machine) const {
    // Finished jobs keep their date and so count until they are harvested. With 2 slots, one
    // finished and one running job make 2, and 2 < 2 fails: a third job stays undated.
    const auto dated = std::ranges::count_if(machine.manufactures, &ManufactureStatus::isDated);
    return dated < getManufactureSlots(machine.manufactureType);
}

// The end is the start plus the recipe's time. The start is the end of an unfinished job in front,
// or else freeSince, or else now. If the job in front ends at 12:00:00 and the recipe takes 90
// seconds, this one ends at 12:01:30.
void ManufactureController::setStatusDate(Place place, std::optional<engine::DateTime> freeSince) {
    ManufactureStatus& job = *place.job;
    if (isManufactureCompleted(job)) return engine::log::error("Do not set completion date for Completed manufacture");

    engine::DateTime start = freeSince.value_or(Tembro::Utils::GetLocalDateTime());
    const ManufactureStatus* inFront =
        place.job == place.machine.manufactures.begin() ? nullptr : &*std::prev(place.job);
    if (inFront && !isManufactureCompleted(*inFront)) {
        // With an unfinished job in front, this one can't have begun, so a state other than Idle
        // breaks the order of the queue.
        if (job.state != ManufactureState::Idle) return engine::log::error("Handle this other state: {0}", job.state);
        // No end in front means no start here. The job stays undated until it gets its turn in
        // startManufacture or a recalculation.
        if (!inFront->isDated()) return;
        start = inFront->completeDate;
    }
    job.completeDate = start.addSeconds(recipes.at(job.product)->time);
    engine::log::info("Completion date of {0}: {1}", job.product, job.completeDate);
}

// Running

void ManufactureController::startManufacture(ManufactureTypeData& machine, std::optional<engine::DateTime> freeSince) {
    // Finished jobs can hold up the queue here. harvestManufacture calls this method again after
    // it has removed one.
    if (!isEnoughCompletionSlots(machine.manufactureType)) return;
    const Job job = std::ranges::find_if_not(machine.manufactures,
                                             [this](const auto& queued) { return isManufactureCompleted(queued); });
    // Finished jobs stand in front, so the first unfinished one is the only candidate. If it is
    // running already, the call changes nothing, which is why it can follow any change to the
    // queue.
    if (job == machine.manufactures.end() || job->state == ManufactureState::Working) return;

    job->state = ManufactureState::Working;
    // A date given in advance is kept. freeSince matters just for a job that had none.
    if (!job->isDated()) setStatusDate({machine, job}, freeSince);
    engine::log::info("Start manufacture {0}. Completion: {1}", job->product, job->completeDate);
    GameSave::SaveGameData(machine);
    OnManufactureStarted(*job);
}

void ManufactureController::checkJobsDone() {
    const double realTime = engine::time().unscaledElapsed;
    if (realTime <= nextCheckJobsDoneTime) return;
    nextCheckJobsDoneTime = realTime + SecondsBetweenChecks;

    // Read once, so that all machines are measured against the same moment.
    const engine::DateTime now = Tembro::Utils::GetLocalDateTime();
    // Completing a job may start the next, which the loop then reaches in the same pass. If two
    // 60-second jobs wait and the first ended ten minutes ago, the second gets an end nine minutes
    // ago and is completed right after it, provided the machine may start it.
    for (auto& [type, machine] : machines)
        for (Job job = machine.manufactures.begin(); job != machine.manufactures.end(); ++job)
            if (job->state == ManufactureState::Working && job->completeDate < now) completeManufacture({machine, job});
}

void ManufactureController::completeManufacture(Place place) {
    engine::log::info("Manufacture Complete: {0}", place.job->product);
    const engine::DateTime ended = place.job->completeDate;
    place.job->state = ManufactureState::Completed;
    GameSave::SaveGameData(place.machine);
    OnManufactureCompleted(*place.job);
    // The next job began when this one ended, though the game may have been closed then: the whole
    // queue runs while the player is away, not only the jobs that had their dates in advance.
    startManufacture(place.machine, ended);
}

// Harvesting and cancelling

void ManufactureController::harvestManufacture(const ManufactureStatus& job) {
    const auto place = locate(job);
    if (!place) return;
    engine::log::info("Harvest manufacture {0} of {1}", job.product, place->machine.manufactureType);
    if (!isManufactureCompleted(job)) return engine::log::error("Manufacture is not completed yet");
    const ProductAmount& output = recipes.at(job.product)->output;
    // addProductsOwned merely logs when goods do not fit, and the job would then be removed
    // without its output. Refusing here leaves it on the machine for later.
    if (!checkStorageFor({output})) return;

    ProductsController::Instance->addProductsOwned(output.product, output.amount);
    // This destroys the object that `job` refers to, so `job` must not be read below. `output`
    // belongs to the recipe and `place->machine` outlives the job.
    removeManufactureStatus(*place);
    GameSave::SaveGameData(place->machine);
    // Without freeSince, an undated job that was held up counts its time from now, not from the
    // end of the job before it.
    startManufacture(place->machine);
}

void ManufactureController::cancelManufacture(const ManufactureStatus& job) {
    const auto place = locate(job);
    if (!place) return;
    if (isManufactureCompleted(job)) return engine::log::error("Manufacture cannot be cancelled as it is completed.");
    const std::vector<ProductAmount>& inputs = recipes.at(job.product)->inputs;
    // The inputs come back in full, even from a running job, so they need room first.
    if (!checkStorageFor(inputs)) return;

    engine::log::info("Cancel manufacture: {0}", job.product);
    for (const auto& [input, amount] : inputs) ProductsController::Instance->addProductsOwned(input, amount);
    const Job next = removeManufactureStatus(*place);
    // Goes before startManufacture, so that the next job is announced with its new date and not
    // with the one that still allowed for the cancelled job.
    recalculateCompletionDates({place->machine, next});
    GameSave::SaveGameData(place->machine);
    startManufacture(place->machine);
    AnalyticsController::Instance->logEvent("cancel_manufacture");
}

// Gives the job that stood behind it.
ManufactureController::Job ManufactureController::removeManufactureStatus(Place place) {
    // Taken before the splice, after which the node belongs to another list and no longer leads to
    // its old neighbour.
    const Job next = std::next(place.job);
    std::list<ManufactureStatus> removed; // keeps it alive for the listeners
    // Splicing moves the node without copying it, so listeners get the job at its known address,
    // already out of the queue.
    removed.splice(removed.end(), place.machine.manufactures, place.job);
    OnManufactureRemoved(removed.front());
    return next;
}

void ManufactureController::recalculateCompletionDates(Place from) {
    // Front to back, because each date builds on the one before. Removing a dated job lowers the
    // count, so an undated one may get its date here: with 2 slots and one finished, one running
    // and one undated job, cancelling the running one leaves 1 < 2.
    for (Job job = from.job; job != from.machine.manufactures.end(); ++job) {
        if (willStartManufactureAutomatically(from.machine)) setStatusDate({from.machine, job});
        engine::log::info("Recalculate {0} completion: {1}", job->product, job->completeDate);
    }
}

// Hurrying

int ManufactureController::getInstantCompleteManufacturePrice(const ManufactureStatus& job) const {
    return GameController::Instance->getInstantCompleteManufacturePrice(minutesLeft(job));
}

bool ManufactureController::canInstantCompleteManufacture(const ManufactureStatus& job, bool useAd) const {
    // A job whose date has passed is refused although it may still be Working, as there is no time
    // left to buy.
    if (!isRunning(job) || !isEnoughCompletionSlots(getManufactureType(job.product))) return false;
    const GameController& hub = *GameController::Instance;
    return useAd ? hub.hasAd() : hub.hasEnoughCurrencyToInstantCompleteManufacture(minutesLeft(job));
}

void ManufactureController::instantCompleteManufacture(const ManufactureStatus& job, bool useAd) {
    const auto place = locate(job);
    if (!place) return;
    if (!canInstantCompleteManufacture(job, useAd))
        return engine::log::error(
            "Cannot instant complete job for {0}. Check canInstantCompleteManufacture(ManufactureStatus)", job.product);
    // The ad reports back later through callbacks, so nothing is changed or charged here.
    if (useAd) return hurryByAd(job);

    // Read before the update, which moves the end to now and would leave no minutes to price.
    const int price = getInstantCompleteManufacturePrice(job);
    updateDataUponInstantCompletion(*place);
    GameController::Instance->addCurrency(-price, CurrencyType::Diamond);
}

// By the end of the ad the job may have finished by itself, or be gone.
void ManufactureController::hurryByAd(engine::Handle<const ManufactureStatus> job) {
    const auto reason = GameController::AdReason_HurryManufacture;
    // Captures by value, since the callbacks may run after this method has returned. The handle
    // tells whether the job still exists, and its place is looked up afresh because the queue may
    // have changed meanwhile.
    const auto onSuccess = [this, job] {
        if (job && isRunning(*job)) updateDataUponInstantCompletion(*locate(*job));
    };
    const auto onFailure = [reason] {
        UIController::Instance->reportAdsClose(reason, AdResult::Fail);
        engine::log::error("Ad Failed");
    };
    WatchAdController::Instance->showRewardAd(reason, onSuccess, onFailure);
}

// The job itself is left for the next check to complete.
void ManufactureController::updateDataUponInstantCompletion(Place place) {
    // Measured before the date is overwritten. The lower bound of 0 keeps the jobs behind from
    // being moved later.
    const int secondsSaved = std::max(0, engine::toInt(timeLeft(*place.job).totalSeconds()));
    place.job->completeDate = Tembro::Utils::GetLocalDateTime();
    // The jobs behind move up by the time saved: with 100 seconds saved, an end at 12:05:00
    // becomes 12:03:20.
    reduceCompletionDates({place.machine, std::next(place.job)}, secondsSaved);
    GameSave::SaveGameData(place.machine);
}

void ManufactureController::reduceCompletionDates(Place from, int seconds) {
    for (Job job = from.job; job != from.machine.manufactures.end(); ++job) {
        // Taking seconds off an empty date would make the job look dated.
        if (!job->isDated()) continue;
        job->completeDate = job->completeDate.addSeconds(-seconds);
        engine::log::info("Reduce completion date of {0} to {1}", job->product, job->completeDate);
    }
}

} // namespace haulton
