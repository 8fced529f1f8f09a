#pragma once

#include "driver/rig.h"

namespace driver {

namespace bot {
struct Diary;
}

// Plays as a sensible person who never pays and watches no ads: four visits a day of ten minutes,
// the game closed in between, and a few seconds for every move. It is granted nothing.
class Bot {
public:
    struct Pace {
        int level = 0;
        double days = 0;
        double minutesPlayed = 0;
    };

    explicit Bot(Rig& game) : rig(game), hesitation(game.options.seed) {}

    // Audits the save after every visit, and leaves the game freshly started with nothing open.
    // Throws Failure when there is nothing to do and nothing to wait for, or when days pass without
    // a mission being done.
    Pace playTo(int level);

private:
    void finishTutorial();
    void visit(const bot::Diary& diary, int level);
    void pass(double seconds);
    void closePopups();

    Rig& rig;
    engine::Random hesitation;
};

} // namespace driver
