/*
 * Gives widget tests a HUD sheet to build on, one simulated finger, and the names of the buttons
 * that the inspection finds.
 */
#pragma once

#include "engine/widgets/builder.h"
#include "engine/widgets/inspection.h"
#include "support/engine_test.h"

// An empty sheet to build on, on a screen where a canvas unit is a pixel.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { world.screen.size = {1920, 1080}; }

    void tap(ui::Vec2 pixel) { drag(pixel, pixel, 0); }
    void tap(ui::Widget* widget) { tap(widget->pixelRect().center()); }
    // The press, each move and the release get a frame of their own. With 4 steps from x 0 to x
    // 100 the finger passes 25, 50, 75 and 100; with 0 steps, as in a tap, the loop and its
    // division are skipped.
    void drag(ui::Vec2 from, ui::Vec2 to, int steps = 10) {
        world.input.press(0, from);
        frames(1);
        for (int step = 1; step <= steps; ++step) {
            world.input.move(0, glm::mix(from, to, float(step) / float(steps)));
            frames(1);
        }
        world.input.release(0, to);
        frames(1);
    }

    static std::vector<std::string> reachableButtons() {
        std::vector<std::string> names;
        for (const ui::SeenButton& button : ui::inspect().buttons) names.push_back(button.name);
        return names;
    }

    ui::Builder b{ui::Builder::sheet(root(), "sheet", ui::Layer::Hud)};
};
