#include "driver/bot/bot.h"

#include "driver/audit.h"
#include "driver/bot/moves.h"
#include "driver/hand.h"
#include "driver/sight.h"
#include "tutorial/tutorial_controller.h"

namespace driver {
namespace {

using namespace bot;
using engine::DateTime;
using engine::TimeSpan;

constexpr double VisitMinutes = 10;
// From the start of one visit to the start of the next: morning, noon, afternoon, evening.
constexpr std::array HoursBetweenVisits{3.5, 3.5, 3.5, 13.5};
constexpr float QuickestMove = 2, SlowestMove = 5; // seconds
constexpr double PatienceDays = 4;
constexpr TimeSpan ShortTrip{TimeSpan::TicksPerMinute}, AnyTrip{TimeSpan::TicksPerDay};

// In order of urgency: what frees a driver or a machine comes before what gives them work.
bool makeMove(const Diary& diary) {
    if (claimCalendar() || claimMission() || unloadTruck() || workStation() || upgradeWarehouse() || buyBuilding() ||
        hireDriver() || drawTruck())
        return true;
    const Plan plan(diary);
    // A long haul ties up its driver, so it waits for the end of the visit or for a lull.
    const bool leaving = diary.visitEnds - engine::now() < ShortTrip;
    return upgradeBuilding(plan) || deliver(plan, leaving ? AnyTrip : ShortTrip) || queueJob(plan) || harvest(plan) ||
           collectTax() || throwOutSurplus(plan) || collectGoods(plan) || useUpSurplus(plan) || upgradeMachine(plan) ||
           openFreePack() || claimAchievement() || buyDailyParts() || dismantleTruck() || upgradeTruck() ||
           deliver(plan, AnyTrip);
}

// When the next truck or machine is done; nothing when all stand still.
std::optional<DateTime> nextArrival() {
    std::vector<DateTime> dates;
    for (const VehicleJobData* job : fleet().getWorkingIncompleteJobs(false)) dates.push_back(job->completeDate);
    for (const auto& machine : engine::table<ManufactureLevelProfile>())
        for (const ManufactureStatus& job : factory().getAllManufactureStatus(machine.type))
            if (job.state == ManufactureState::Working) dates.push_back(job.completeDate);
    return dates.empty() ? std::nullopt : std::optional(std::ranges::min(dates));
}

} // namespace

Bot::Pace Bot::playTo(int level) {
    rig.application();
    if (level > hub().maxPlayerLv()) throw Failure("the level cap is {0}", hub().maxPlayerLv());
    finishTutorial();

    const DateTime began = rig.clock.now();
    DateTime progressed = began;
    TimeSpan played;
    for (std::size_t visits = 0; hub().playerLv() < level; ++visits) {
        const DateTime opened = rig.clock.now();
        const Diary diary{opened.addMinutes(VisitMinutes),
                          opened.addHours(HoursBetweenVisits[visits % HoursBetweenVisits.size()]),
                          TimeSpan::fromMinutes(VisitMinutes)};
        const int expBefore = hub().exp();
        visit(diary, level);
        played = played + (rig.clock.now() - opened);
        audit();

        if (hub().exp() > expBefore) progressed = opened;
        if ((opened - progressed).totalDays() >= PatienceDays)
            throw Failure("stuck at level {0}: no mission done for {1} days", hub().playerLv(), PatienceDays);
        if (hub().playerLv() < level) rig.away((diary.nextVisit - rig.clock.now()).totalSeconds());
    }

    // The calendar would greet the next start with its popup.
    claimCalendar();
    rig.away(0);
    closePopups();
    return {hub().playerLv(), (rig.clock.now() - began).totalDays(), played.totalMinutes()};
}

void Bot::finishTutorial() {
    if (TutorialController::Instance->isTutorialDone()) return;
    TutorialController::saveAsFinished();
    rig.away(0);
}

void Bot::visit(const Diary& diary, int level) {
    pass(SlowestMove);
    while (rig.clock.now() < diary.visitEnds && hub().playerLv() < level) {
        if (makeMove(diary)) {
            pass(hesitation.range(QuickestMove, SlowestMove));
            continue;
        }
        const auto arrival = nextArrival();
        if (!arrival && goods().isTimeToCollect(ProductType::TaxMap1))
            throw Failure("stuck at level {0}: nothing to do and nothing to wait for", hub().playerLv());
        if (!arrival || *arrival >= diary.visitEnds) return;
        pass(std::max(0.0, (*arrival - rig.clock.now()).totalSeconds()) + 1);
    }
}

// One long frame. The rules seed their draws with the frame count, so it counts for as many frames as
// would have been drawn; otherwise every visit would meet the same few missions.
void Bot::pass(double seconds) {
    engine::time().frameCount += static_cast<int>(seconds / engine::Time::FrameSeconds);
    rig.frame(seconds);
}

void Bot::closePopups() {
    constexpr int MostPopups = 5;
    rig.wait(1);
    for (int closed = 0; !Sight::take().popups.empty(); ++closed) {
        if (closed == MostPopups) throw Failure("popups keep opening");
        Hand(rig).tap("btn_close");
        rig.wait(1);
    }
}

} // namespace driver
