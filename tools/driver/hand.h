#pragma once

#include "driver/rig.h"

namespace driver {

// Touches the game as a player does, through its raw input. Points are pixels from the top left.
class Hand {
public:
    explicit Hand(Rig& game) : rig(game) {}

    // Fails when that button, building or truck is hidden, disabled or covered.
    void tap(const std::string& name, int index = 0);
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Above 1 the fingers spread, which zooms in.
    void pinch(float factor);
    void back();

private:
    struct Stroke {
        engine::Vec2 from, to;
    };

    void stroke(const std::vector<Stroke>& fingers, int frames);

    Rig& rig;
};

} // namespace driver
