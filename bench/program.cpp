#include "driver/rig.h"
#include "measurements.h"
#include "support/process.h"

#include <sstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int Starts = 5;
// Long enough for the music to be read and the first popup to open.
constexpr std::size_t FramesToPeak = 120;

// A line of probes/frame_probe.cpp.
struct Shown {
    double wall = 0, processor = 0, peakMemory = 0;
    bool hasMeshes = false;
};

// A program whose frames are watched from outside.
class Watched {
public:
    explicit Watched(const std::string& commandLine)
        : process(fmt::format("LD_PRELOAD={0} {1}", Process::program("libframe_probe.so"), commandLine)) {}

    std::vector<Shown> frames() const {
        std::vector<Shown> all;
        std::istringstream lines(process.output());
        for (Shown frame; lines >> frame.wall >> frame.processor >> frame.peakMemory >> frame.hasMeshes;) {
            frame.wall -= began;
            all.push_back(frame);
        }
        return all;
    }

    // The frame of that number, counted from 0 and from the first with meshes if they are asked for.
    Shown await(std::size_t number, bool withMeshes) const {
        for (; !process.hasEnded(); std::this_thread::sleep_for(50ms)) {
            std::vector<Shown> shown = frames();
            if (withMeshes) shown.erase(shown.begin(), std::ranges::find(shown, true, &Shown::hasMeshes));
            if (shown.size() > number) return shown[number];
        }
        throw driver::Failure("a program ended early: {0}", process.errors());
    }

private:
    double began = Cost::now().wall;
    Process process;
};

std::string gameOn(const Save& save, const driver::TemporaryFolder& copy) {
    save.copyTo(copy);
    return fmt::format("PROBE_CLOCK_AHEAD={0:.0f} {1} --save-dir '{2}'",
                       (save.clock - engine::SystemClock().now()).totalSeconds(), Process::program("haulton"),
                       copy.path);
}

Shown median(std::vector<Shown> starts) {
    std::ranges::sort(starts, {}, &Shown::wall);
    return starts[starts.size() / 2];
}

// Without a window manager, a window that is unmapped counts as minimised.
std::size_t framesWhileMinimised(const Watched& game) {
    if (Process("xdotool search --name Haulton windowunmap").wait() != 0)
        throw driver::Failure("xdotool cannot minimise the game");
    std::this_thread::sleep_for(500ms);
    const std::size_t before = game.frames().size();
    std::this_thread::sleep_for(500ms);
    return game.frames().size() - before;
}

} // namespace

void measureProgram(const Save& save, Report& report) {
    std::vector<Shown> bareStarts, gameStarts;
    for (int i = 0; i < Starts; ++i) {
        bareStarts.push_back(Watched(Process::program("bare_window")).await(0, false));
        const driver::TemporaryFolder copy;
        // The city's second frame, because the roads and the woods may be missing from its first.
        gameStarts.push_back(Watched(gameOn(save, copy)).await(1, true));
    }
    const Shown bare = median(bareStarts), city = median(gameStarts);
    report.figure("start to the city / bare window", city.wall / bare.wall, 4, "x",
                  fmt::format("{0:.0f} / {1:.0f} ms, cpu {2:.0f} / {3:.0f}", city.wall, bare.wall, city.processor,
                              bare.processor));

    const driver::TemporaryFolder copy;
    const Watched game(gameOn(save, copy));
    const double peak = game.await(FramesToPeak, true).peakMemory;
    report.figure("peak memory in the city / bare window", peak / bare.peakMemory, 2.2, "x",
                  fmt::format("{0:.0f} / {1:.0f} MiB", peak, bare.peakMemory));
    report.figure("frames drawn while minimised", static_cast<double>(framesWhileMinimised(game)), 0, "");
}

} // namespace bench
