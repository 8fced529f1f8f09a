#include "driver/bot/moves.h"
#include "driver/hand.h"
#include "measurements.h"
#include "session.h"

#include <fstream>
#include <numbers>

namespace bench {
namespace {

using namespace driver::bot;

constexpr double FrameLimit = 16, LogicLimit = 0.5, Share = 0.99;
constexpr int PanFrames = 300, IdleFrames = 600;
constexpr float PanPixelsPerFrame = 8;
constexpr double SecondsForTraffic = 60;

struct Tour {
    std::vector<Cost> logic, whole;
};

// Once round the town in a circle, with every driver on the road.
Tour pan(Session& session) {
    dispatchTrucks();
    session.rig.wait(1);
    session.frame();
    Tour tour;
    for (int i = 0; i < PanFrames; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / PanFrames;
        const engine::Vec2 drag = engine::Vec2(std::cos(angle), std::sin(angle)) * PanPixelsPerFrame;
        const auto [logic, whole] = session.frame([&] { hub().navigate(drag.x, drag.y, 0); });
        tour.logic.push_back(logic);
        tour.whole.push_back(whole);
    }
    return tour;
}

void reportFrames(Report& report, const std::string& name, const std::vector<Cost>& frames, double limit) {
    const Cost median = percentile(frames, 0.5);
    report.time(
        name + ", p99", percentile(frames, Share), limit,
        fmt::format("median {0:.2f} (cpu {1:.2f}, {2:.2f})", median.wall, median.mainThread, median.allThreads));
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
    std::vector<Cost> logic;
    for (const MapType map : Maps) {
        Session session(save);
        travelTo(map);
        session.rig.wait(SecondsForTraffic);
        while (unloadTruck()) continue;
        session.closeAll();
        const Tour near = pan(session);
        reportFrames(report, fmt::format("frame of {0}", map), near.whole, FrameLimit);
        for (int pinches = 0; pinches < 3; ++pinches) driver::Hand(session.rig).pinch(0.3f);
        const Tour far = pan(session);
        reportFrames(report, fmt::format("frame of {0} zoomed out", map), far.whole, FrameLimit);
        if (logic.empty() || percentile(near.logic, Share).wall > percentile(logic, Share).wall) logic = near.logic;
    }
    reportFrames(report, "game logic of the busiest map", logic, LogicLimit);

    Session idle(save);
    idle.rig.wait(SecondsForTraffic);
    const double before = writeCalls();
    idle.rig.frames(IdleFrames);
    report.figure(fmt::format("writes in {0} idle frames", IdleFrames), writeCalls() - before, 0, "");
}

} // namespace bench
