#pragma once

#include "driver/hand.h"
#include "engine/base/record.h"

#include <iosfwd>
#include <map>

namespace driver {

// The words that follow a command.
class Words {
public:
    explicit Words(std::string_view text) : left(text) {}

    bool empty() const;
    // Each of these fails when the line has ended or holds something else.
    std::string word();
    std::string rest();
    double number();
    int count();
    engine::Vec2 point();
    engine::Json json();

private:
    std::string_view left;
};

// Does what a script says, a command a line; docs/driver.md lists them.
class Script : public engine::Object {
public:
    struct Options {
        // A logged error, or a text that overflows or is missing, fails the script.
        bool strict = false;
        // Off for a run in another language than the script's.
        bool compareTexts = true;
    };

    Script(Rig& game, std::ostream& printTo, Options scriptOptions);

    // Throws Failure with the line's number and the reason.
    void run(std::istream& lines);

private:
    using Command = std::function<void(Words&)>;

    void execute(std::string_view line);
    void addTimeCommands();
    void addInputCommands();
    void addSaveCommands();
    void addSightCommands();
    void addPlayerCommands();
    void print(const std::string& json);

    Rig& rig;
    Hand hand;
    std::ostream& out;
    Options options;
    std::map<std::string, Command> commands;
    std::optional<std::string> loggedError;
    engine::DateTime began; // on the game's clock
};

} // namespace driver
