/*
 * Reads the command line, brings up a private X display, gets a save and runs the chosen groups of
 * measurements on it, then on an enlarged fleet. The groups write into one shared report, whose
 * count of misses is printed last. The display has to come first, since the environment that it
 * sets is what later windows and child processes find. Exceptions from any of these steps end in
 * main.
 */
#include "driver/rig.h"
#include "engine/base/text.h"
#include "measurements.h"
#include "support/process.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace {

using namespace bench;

constexpr int LargeFleet = 500, DaysAway = 30;

// The names are also what --only accepts, through the list in main, so a group added here has to
// be added there too. They run in this order.
const std::pair<std::string, void (*)(const Save&, Report&)> Measurements[] = {{"program", measureProgram},
                                                                               {"frames", measureFrames},
                                                                               {"pages", measurePages},
                                                                               {"actions", measureActions},
                                                                               {"day", measureDay}};

struct Arguments {
    std::string saveFolder, only, fleet;
};

// A display of our own, with OpenGL in software and sound that goes nowhere, for us and all we start.
class Display {
public:
    Display() {
        // With -displayfd 1 the server picks a free display and writes its number to its output.
        // The newline shows that the number is complete: "7" and a newline become DISPLAY=:7. A
        // server that has ended would never write one, so that ends the wait with its errors.
        for (; !server.output().ends_with('\n'); std::this_thread::sleep_for(std::chrono::milliseconds(20)))
            if (server.hasEnded()) throw driver::Failure("Xvfb does not start: {0}", server.errors());
        setenv("DISPLAY", fmt::format(":{0}", engine::trim(server.output())).c_str(), true);
        // With a Wayland display still named here, a windowing library could choose that over the
        // X server.
        unsetenv("WAYLAND_DISPLAY");
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

private:
    Process server{"Xvfb -displayfd 1 -screen 0 1400x800x24 -nolisten tcp -noreset"};
};

void run(const Arguments& arguments) {
    // Declared first, so it is also destroyed last and outlasts the folders and everything
    // measured.
    const Display display;
    Report report;
    const auto measure = [&](const std::string& title, const Save& save) {
        report.heading(title);
        for (const auto& [name, measurement] : Measurements)
            if (arguments.only.empty() || arguments.only == name) measurement(save, report);
    };

    const driver::TemporaryFolder played, enlarged;
    const Save save = arguments.saveFolder.empty() ? playToLevelCap(played) : Save::in(arguments.saveFolder);
    // Both tests exclude, so without --fleet both parts run; "own" stops after this one and
    // "large" skips it.
    if (arguments.fleet != "large") measure("At the level cap", save);
    if (arguments.fleet != "own")
        measure(fmt::format("With {0} trucks, after {1} days away", LargeFleet, DaysAway),
                withFleet(save, LargeFleet, DaysAway, enlarged));
    fmt::print("\nFigures over their limits: {0}\n", report.misses);
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App command("Measures Haulton at 1280x720 on software OpenGL, and prints each figure beside its limit.");
    command.add_option("--save-dir", arguments.saveFolder, "A save at the level cap; the bot makes one without it");
    command.add_option("--only", arguments.only, "One group of figures")
        ->check(CLI::IsMember({"program", "frames", "pages", "actions", "day"}));
    command.add_option("--fleet", arguments.fleet, "One of the two fleets")->check(CLI::IsMember({"own", "large"}));
    // Returns from main by itself on a bad argument or on --help.
    CLI11_PARSE(command, argc, argv);

    // Figures over their limits are counted but throw nothing, so they leave the exit status at
    // success.
    try {
        run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}\n", failure.what());
        return EXIT_FAILURE;
    }
}
