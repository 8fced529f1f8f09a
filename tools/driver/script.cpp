/*
 * Reads a script line by line, finds the first word of a line in a table of commands and hands the
 * words after it to the handler stored there. The constructor fills that table and starts
 * listening to the log; run then passes the trimmed lines to execute. Handler and execute share
 * one Words, which shrinks as arguments are taken, so whatever remains in it afterwards was too
 * much for the command. The first failure ends the run.
 */
#include "driver/script.h"

#include "driver/sight.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace driver {

bool Words::empty() const {
    return engine::trim(left).empty();
}

std::string Words::word() {
    if (empty()) throw Failure("an argument is missing");
    left = engine::trim(left);
    std::string first(left.substr(0, left.find_first_of(" \t")));
    left.remove_prefix(first.size());
    return first;
}

std::string Words::rest() {
    if (empty()) throw Failure("an argument is missing");
    // The exchange leaves nothing behind, so execute finds no surplus after a command that takes
    // the rest.
    return std::string(engine::trim(std::exchange(left, {})));
}

double Words::number() {
    constexpr double Largest = 1e11;
    const std::string text = word();
    const auto value = engine::parseNumber<double>(text);
    // Negated so that NaN, which compares false with any number, is refused too.
    if (!value || !(std::abs(*value) <= Largest)) throw Failure("\"{0}\" is not a usable number", text);
    return *value;
}

int Words::count() {
    const std::string text = word();
    const auto value = engine::parseNumber<int>(text);
    if (!value || *value < 0) throw Failure("\"{0}\" is not a count", text);
    return *value;
}

engine::Vec2 Words::point() {
    const double x = number();
    return {x, number()};
}

engine::Json Words::json() {
    const std::string text = rest();
    // With exceptions turned off, bad text comes back as a discarded value.
    engine::Json value = engine::Json::parse(text, nullptr, false);
    if (value.is_discarded()) throw Failure("{0} is not JSON", text);
    return value;
}

Script::Script(Rig& game, std::ostream& printTo, Options scriptOptions)
    : rig(game), hand(game), out(printTo), options(scriptOptions) {
    addTimeCommands();
    addInputCommands();
    addSaveCommands();
    addSightCommands();
    addPlayerCommands();
    engine::log::OnLine.subscribe(this, [this](engine::log::Level level, std::string_view line) {
        // Copies the first error and keeps it; nothing here resets it.
        if (level == engine::log::Level::Error && !loggedError) loggedError = line;
    });
}

void Script::run(std::istream& lines) {
    int number = 0;
    began = rig.clock.now();
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so the number matches the file.
        ++number;
        try {
            execute(engine::trim(line));
        } catch (const std::exception& failure) {
            throw Failure("line {0}: {1}: {2}", number, engine::trim(line), failure.what());
        }
    }
}

void Script::execute(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    Words words(line);
    const std::string name = words.word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure("there is no such command");
    if (name != "away" && !rig.isRunning()) throw Failure("the game has quit");
    command->second(words);
    if (!words.empty()) throw Failure("\"{0}\" is too much", words.rest());

    if (!options.strict) return;
    if (loggedError) throw Failure("an error was logged: {0}", *loggedError);
    // A command may have ended the game, and then there is no screen to look at.
    if (const auto fault = rig.isRunning() ? Sight::take().textFault() : std::nullopt) throw Failure("{0}", *fault);
}

void Script::print(const std::string& json) {
    out << json << std::endl;
}

} // namespace driver
