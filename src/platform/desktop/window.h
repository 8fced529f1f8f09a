#pragma once

#include "engine/scene/input.h"
#include "platform/desktop/window_place.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

// There is no display, or it cannot do OpenGL ES 3.0. The text is meant for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The game's window, with the OpenGL context that an engine::Renderer draws into.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        // Needs no display and shows nothing; it has exactly that size in pixels.
        bool offscreen = false;
        // Where the window's place is kept from one run to the next; empty to keep none.
        std::string placeFile;
    };

    // Throws DisplayError.
    explicit Window(const Options& options);
    // Tells the graphics driver in the environment what it reads there as the first window opens. A
    // window does so itself; a program that has other threads by then does it before they start, for
    // the environment is not safe to change while another thread may read it.
    static void prepareDriver();
    ~Window();

    engine::Screen screen() const;
    // Hands the mouse, fingers, wheel and keys to the engine's input, keeps its screen up to date,
    // pauses it while the window is minimised, and asks it to quit when the window is closed.
    void pumpEvents(engine::Engine& engine);
    // Shows what was drawn.
    void present();
    // Restores the window and brings it to the front.
    void raise();

private:
    struct Native;

    void fitFrame();
    desktop::Box currentBox() const;

    std::unique_ptr<Native> native;
    std::string placeFile;
};

} // namespace platform
