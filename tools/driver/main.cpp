/*
 * Reads the command line into rig options, starts the game on them, runs the script from a file or
 * from standard input, and quits. Every failure on the way is an exception that ends up in main,
 * which prints its message and returns a failing exit code.
 */
#include "driver/script.h"
#include "engine/base/text.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace driver;

struct Arguments {
    Rig::Options rig;
    std::string script, clock, size;
    std::optional<int> language;
    bool strict = false;
};

// A side that is no number becomes 0 and so fails the lower limit. The count of sides is checked
// too, because for "1280" alone front and back are the same piece and both would pass.
glm::ivec2 parseSize(const std::string& text) {
    const auto sides = engine::split(text, 'x');
    const glm::ivec2 size{engine::parseNumber<int>(sides.front()).value_or(0),
                          engine::parseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 64 || std::max(size.x, size.y) > 8192)
        throw Failure("--size takes pixels from 64 to 8192, such as 1280x720");
    return size;
}

void drive(Arguments arguments) {
    if (!arguments.size.empty()) arguments.rig.size = parseSize(arguments.size);
    if (!arguments.clock.empty()) {
        const auto start = engine::DateTime::parse(arguments.clock);
        if (!start) throw Failure("--clock takes a date such as 2027-01-04T09:00:00");
        arguments.rig.clock = *start;
    }
    // Put into the rig's options rather than done once here, so that every start the script causes
    // is given it again.
    if (const auto language = arguments.language)
        arguments.rig.prepare = [language](auto&) { engine::preferences().setInt("localization", *language); };
    std::ifstream file;
    // For "-" the file stays unopened, which is how the run below knows to read standard input.
    if (arguments.script != "-") {
        file.open(arguments.script);
        if (!file) throw Failure("cannot read {0}", arguments.script);
    }

    // The options must be complete by now, since the rig takes its clock, data folder and save
    // folder from them when it is made.
    Rig rig(arguments.rig);
    // No language given counts as number 0, the one whose texts are compared.
    Script script(rig, std::cout, {.strict = arguments.strict, .compareTexts = arguments.language.value_or(0) == 0});
    rig.start();
    script.run(file.is_open() ? file : std::cin);
    // Throws if the save cannot be written, so that also fails the run. A script that has already
    // quit the game does no harm here.
    rig.quit();
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App command("Runs Haulton on a virtual clock, without a display, and does what a script says.");
    command.add_option("--save-dir", arguments.rig.saveFolder, "Where the save is kept; a temporary folder without it");
    command.add_option("--data", arguments.rig.dataFolder, "Where the game's data is");
    command.add_option("--clock", arguments.clock, "When the run begins: 2027-01-04T09:00:00");
    command.add_option("--seed", arguments.rig.seed, "Decides every draw");
    command.add_option("--size", arguments.size, "The screen: 1280x720");
    // One value for each --set; otherwise the option, being a list, would also swallow the
    // script's name after it.
    command.add_option("--set", arguments.rig.settings, "Overrides a setting: KEY=VALUE")->allow_extra_args(false);
    command.add_option("--language", arguments.language, "A language by its number; expect-text checks only the first");
    command.add_flag("--dev", arguments.rig.development, "Simulated ads and the debug page");
    command.add_flag("--no-tutorial", arguments.rig.skipTutorial, "A new save begins with the tutorial finished");
    command.add_flag("--strict", arguments.strict, "Fail on a logged error and on a text that overflows or is missing");
    command.add_option("script", arguments.script, "A file, or - for standard input")->required();
    // Returns from main on a bad argument, and after printing the help.
    CLI11_PARSE(command, argc, argv);

    try {
        drive(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}\n", failure.what());
        return EXIT_FAILURE;
    }
}
