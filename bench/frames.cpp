#include "driver/bot/moves.h"
#include "driver/hand.h"
#include "measurements.h"
#include "session.h"
#include "world/camera_controller.h"

#include <fstream>
#include <limits>
#include <numbers>

namespace bench {
namespace {

using namespace driver::bot;

constexpr double FrameLimit = 16, LogicLimit = 0.5, Share = 0.99;
// Software OpenGL spreads a frame over up to eight threads, so a frame that is quick on an idle machine
// can still keep five cores busy, and on a smaller or busier one it is late.
constexpr double FrameProcessorLimit = 45;
constexpr int PanFrames = 200, StillFrames = 100, IdleFrames = 600;
constexpr float PanPixelsPerFrame = 10;
constexpr double SecondsForTraffic = 60;
// A busy city for that long, twice to fill the pools and caches and once to be measured. Each kind of
// car has a pool of its own, which grows to the most of that kind that have been out at once. With a
// map's cap of cars shared among eight or ten kinds, the last of that growth comes in the second ten
// minutes.
constexpr int MinutesOfGrowth = 10, FillingRounds = 2;
constexpr double GrowthLimit = 0.1;

// Once round the town in a circle.
void pan(int frame) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / PanFrames;
    CameraController::Instance->move(std::cos(angle) * PanPixelsPerFrame, 0, std::sin(angle) * PanPixelsPerFrame);
}

// Adds to the costs of the game logic, and gives those of the whole frames.
std::vector<Cost> watch(Session& session, bool panning, std::vector<Cost>& logic) {
    session.frame();
    std::vector<Cost> whole;
    for (int i = 0; i < (panning ? PanFrames : StillFrames); ++i) {
        const Session::Frame frame = session.frame([&] {
            if (panning) pan(i);
        });
        logic.push_back(frame.logic);
        whole.push_back(frame.whole);
    }
    return whole;
}

void reportFrames(Report& report, const std::string& name, const std::vector<Cost>& frames, double limit) {
    const Cost median = percentile(frames, 0.5);
    report.time(
        name + ", p99", percentile(frames, Share), limit,
        fmt::format("median {0:.2f} (cpu {1:.2f}, {2:.2f})", median.wall, median.mainThread, median.allThreads));
}

void reportDrawnFrames(Report& report, const std::string& name, const std::vector<Cost>& frames) {
    reportFrames(report, name, frames, FrameLimit);
    report.figure(name + ", median cpu of all threads", percentile(frames, 0.5).allThreads, FrameProcessorLimit, "ms");
}

// Trucks come and go and the traffic runs; one frame of each second is drawn. The heap swings by half
// a megabyte with what is under way and what the driver still holds of the last frames, so what counts
// is the least of it, read after each frame of the later half, when the pools have what the first
// minutes asked of them.
double heapOverBusyMinutes(Session& session) {
    double least = std::numeric_limits<double>::infinity();
    for (int minute = 0; minute < MinutesOfGrowth; ++minute) {
        while (unloadTruck()) continue;
        dispatchTrucks();
        for (int second = 0; second < 60; ++second) {
            session.rig.wait(1);
            session.frame();
            if (2 * minute >= MinutesOfGrowth) least = std::min(least, heapInUse());
        }
    }
    return least;
}

double writeCalls() {
    std::ifstream counters("/proc/self/io");
    double count = 0;
    for (std::string name; counters >> name >> count;)
        if (name == "syscw:") return count;
    throw driver::Failure("the system does not count writes");
}

} // namespace

void measureFrames(const Save& save, Report& report) {
    for (const MapType map : Maps) {
        Session session(save);
        travelTo(map);
        session.rig.wait(SecondsForTraffic);
        while (unloadTruck()) continue;
        session.closeAll();
        dispatchTrucks();
        session.rig.wait(1);

        std::vector<Cost> logic;
        for (const char* zoom : {"", ", zoomed out"}) {
            reportDrawnFrames(report, fmt::format("{0} at rest{1}", map, zoom), watch(session, false, logic));
            reportDrawnFrames(report, fmt::format("{0} panning{1}", map, zoom), watch(session, true, logic));
            for (int pinches = 0; pinches < 3; ++pinches) driver::Hand(session.rig).pinch(0.3f);
        }
        reportFrames(report, fmt::format("{0} game logic", map), logic, LogicLimit);

        for (int round = 1; round < FillingRounds; ++round) heapOverBusyMinutes(session);
        const double filled = heapOverBusyMinutes(session), later = heapOverBusyMinutes(session);
        report.figure(fmt::format("{0} heap growth in {1} busy minutes", map, MinutesOfGrowth), later - filled,
                      GrowthLimit, "MiB", fmt::format("{0:.2f} to {1:.2f} MiB", filled, later));
    }

    Session idle(save);
    idle.rig.wait(SecondsForTraffic);
    const double before = writeCalls();
    idle.rig.frames(IdleFrames);
    report.figure(fmt::format("writes in {0} idle frames", IdleFrames), writeCalls() - before, 0, "");
}

} // namespace bench
