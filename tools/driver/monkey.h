#pragma once

#include "driver/hand.h"
#include "engine/base/random.h"

namespace driver {

struct Sight;

// Taps, drags, waits, pauses and restarts at random, and now and then comes into money, goods or a
// level. It throws Failure when an invariant of the save breaks, or when it finds a moment that a
// player could not get out of.
class Monkey {
public:
    explicit Monkey(Rig& game);

    // Off for a save that is known to break the invariants.
    bool audits = true;

    // Ends in a city that takes taps, or on a tutorial step that can be done.
    void run(int actions);

private:
    struct Deed {
        int weight;
        void (Monkey::*act)();
    };

    void act();
    void tapSomething();
    bool tapControl();
    bool tapCity();
    void tap(const std::string& name, engine::Vec2 point);
    void tapAnywhere();
    void drag();
    void pinch();
    void back();
    void linger();
    void doze();
    void pause();
    void leave();
    void crash();
    void openLink();
    void inherit();
    engine::Vec2 anyPoint();
    void note(std::string deed);

    void findTheWayOut();
    bool isCityFree(const Sight& sight);
    bool cityPans();
    bool closeSomething(const Sight& sight);

    Rig& rig;
    Hand hand;
    engine::Random random;
    std::deque<std::string> lastDeeds;
    std::unordered_map<std::string, int> timesTapped;
};

} // namespace driver
