#include "driver/bot/moves.h"
#include "measurements.h"
#include "session.h"
#include "world/maps_controller.h"

#include <limits>

namespace bench {
namespace {

using namespace driver::bot;
using engine::TimeSpan;

constexpr double ActionLimit = 1, GrowthLimit = 1;
constexpr int Rounds = 60, RoundsPerHour = 3;
// Enough for a look at a map to make the pictures that it shows, a few of which each frame has time for.
constexpr int LookFrames = 10;

using Move = std::function<bool(const Plan&)>;

Move unplanned(bool (*move)()) {
    return [move](const Plan&) { return move(); };
}

const std::pair<const char*, Move> Moves[] = {
    {"claiming a mission", unplanned(claimMission)},
    {"unloading a truck", unplanned(unloadTruck)},
    {"working the station", unplanned(workStation)},
    {"drawing a truck", unplanned(drawTruck)},
    {"upgrading a truck", unplanned(upgradeTruck)},
    {"dismantling a truck", unplanned(dismantleTruck)},
    {"opening a pack", unplanned(openFreePack)},
    {"claiming an achievement", unplanned(claimAchievement)},
    {"upgrading a building", upgradeBuilding},
    {"sending a delivery", [](const Plan& plan) { return deliver(plan, TimeSpan::fromMinutes(60)); }},
    {"sending for goods", collectGoods},
    {"queueing a job", queueJob},
    {"harvesting a job", harvest}};

using Costs = std::map<std::string, std::vector<Cost>>;

// Tries each of the bot's moves once, closes what they opened as a player would, and lets a long frame
// pass. A cost includes the bot's search for the thing to act on; a move that had to change the map is
// not counted.
void playRound(Session& session, Costs& costs) {
    const engine::DateTime now = session.rig.clock.now();
    const Diary diary{now.addHours(1), now.addHours(2), TimeSpan::fromMinutes(60)};
    for (const auto& [name, move] : Moves) {
        const Plan plan(diary);
        const Map* map = MapsController::Instance->currentMap();
        bool moved = false;
        const Cost cost = Cost::of([&] {
            moved = move(plan);
            engine::save().commit();
        });
        if (!moved) continue;
        if (map == MapsController::Instance->currentMap()) costs[name].push_back(cost);
        session.rig.frames(2);
    }
    session.closeAll();
    session.rig.frame(3600.0 / RoundsPerHour);
    session.rig.wait(1);
}

} // namespace

void measureActions(const Save& save, Report& report) {
    Session session(save);
    Costs costs;
    for (int round = 0; round < Rounds; ++round) playRound(session, costs);
    for (const auto& [name, all] : costs)
        report.time(name, percentile(all, 0.5), ActionLimit,
                    fmt::format("median of {0}, worst {1:.2f}", all.size(), percentile(all, 1).wall));
}

// Each hour ends with a look at every map, so that the same meshes and pictures are held at each
// reading. A sponsor's offer comes up on the map now and then, and the driver holds half a megabyte
// more for a frame with a popup over all of it; so what came up is closed before the look. The first
// day fills the pools and the caches, and the next two are compared. The heap swings by a megabyte or
// two with what the driver still holds of the last frames, so a day counts by the least of its
// readings: what stays is in every one of them.
void measureDay(const Save& save, Report& report) {
    Session session(save);
    const auto playDay = [&] {
        double least = std::numeric_limits<double>::infinity();
        for (int hour = 0; hour < 24; ++hour) {
            Costs ignored;
            for (int round = 0; round < RoundsPerHour; ++round) playRound(session, ignored);
            for (const MapType map : Maps) {
                travelTo(map);
                session.rig.wait(5);
                session.closeAll();
                for (int frame = 0; frame < LookFrames; ++frame) session.frame();
            }
            least = std::min(least, heapInUse());
        }
        return least;
    };
    playDay();
    const double first = playDay(), second = playDay();
    report.figure("growth of the heap over a day", second - first, GrowthLimit, "MiB",
                  fmt::format("{0:.1f} to {1:.1f} MiB", first, second));
}

} // namespace bench
