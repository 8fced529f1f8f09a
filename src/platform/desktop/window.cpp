#include "platform/desktop/window.h"

#include "engine/scene/engine.h"
#include "platform/desktop/window_place.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform {
namespace {

using engine::Key;
using engine::Vec2;

constexpr int MousePointer = 0;
constexpr glm::ivec2 SmallestSize{640, 360};

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_LEFT, Key::Left},        {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_LCTRL, Key::LeftControl}};

[[noreturn]] void fail(std::string_view what) {
    throw DisplayError(fmt::format("{0} ({1})", what, SDL_GetError()));
}

// With no display to be found, SDL settles for a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void startVideo(bool offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    if (!offscreen && fellBackToNoDisplay())
        throw DisplayError(
            "There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
}

// OpenGL in software takes and frees megabytes in every frame. Were they handed back to the system
// each time, fetching them again would cost more than the game's own work.
void keepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
}

void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window is opaque, whatever the drawing leaves in the alpha.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    // The world is drawn into a buffer of the renderer's own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::vector<desktop::Box> usableAreas() {
    std::vector<desktop::Box> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        if (SDL_Rect area; SDL_GetDisplayUsableBounds(display, &area) == 0)
            areas.push_back({{area.x, area.y}, {area.w, area.h}});
    return areas;
}

desktop::Frame frameOf(SDL_Window* window) {
    desktop::Frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

void feedFinger(engine::Input& input, const SDL_TouchFingerEvent& finger, Vec2 screenSize) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int pointer = MousePointer + 1 + static_cast<int>(finger.fingerId & 0xffffff);
    const Vec2 at = Vec2(finger.x, finger.y) * screenSize;
    if (finger.type == SDL_FINGERDOWN)
        input.press(pointer, at);
    else if (finger.type == SDL_FINGERUP)
        input.release(pointer, at);
    else
        input.move(pointer, at);
}

void feedButton(engine::Input& input, const SDL_MouseButtonEvent& button, float density) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = Vec2(button.x, button.y) * density;
    if (button.state == SDL_PRESSED)
        input.press(MousePointer, at);
    else
        input.release(MousePointer, at);
}

void feedKey(engine::Input& input, const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : Keys)
        if (code == event.keysym.sym) input.setKey(key, event.state == SDL_PRESSED);
}

} // namespace

struct Window::Native {
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last part of SDL to go takes what they all share, such as the hints, with it.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    // Pixels to one of the points that the desktop measures in.
    float density() const {
        int points = 0, pixels = 0;
        SDL_GetWindowSize(window, &points, nullptr);
        SDL_GL_GetDrawableSize(window, &pixels, nullptr);
        return static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int framingTries = 0;
};

// OpenGL in software shares out the pixels of each frame among as many threads as there are cores.
// A frame of the city is about forty milliseconds of one thread's work, which eight threads finish
// well within the frame. Each thread more makes it hardly sooner, and costs more processor time, as
// they all wait on the same memory. The cores are those that the game may run on. What is set
// already stands: the player's own number, or this one, so that the second time changes nothing.
void Window::prepareDriver() {
    constexpr int MostThreads = 8;
    cpu_set_t usable;
    const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : MostThreads;
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(cores, 1, MostThreads)).c_str(), 0);
}

Window::Window(const Options& options) : native(std::make_unique<Native>()) {
    keepFreedMemory();
    prepareDriver();
    startVideo(options.offscreen);
    askForContext();
    if (options.offscreen) {
        native->window =
            SDL_CreateWindow(options.title.c_str(), 0, 0, options.size.x, options.size.y, SDL_WINDOW_OPENGL);
    } else {
        placeFile = options.placeFile;
        const auto last = placeFile.empty() ? std::nullopt : desktop::loadWindowPlace(placeFile);
        const desktop::WindowPlace place = desktop::placeWindow(last, options.size, usableAreas(), {}, SmallestSize);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (place.maximized ? SDL_WINDOW_MAXIMIZED : 0);
        native->window = SDL_CreateWindow(options.title.c_str(), place.box.origin.x, place.box.origin.y,
                                          place.box.size.x, place.box.size.y, flags);
    }
    if (!native->window) fail("The window cannot be opened");
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) fail("The graphics driver does not offer OpenGL ES 3.0");
    if (options.offscreen) {
        native->framingTries = std::numeric_limits<int>::max();
        return;
    }
    SDL_SetWindowMinimumSize(native->window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

// Only a window on screen knows the size of its frame, and only once the desktop has framed it.
// The title bar must not be off the top. Gives up after a while: there may be no frame at all.
void Window::fitFrame() {
    constexpr int Tries = 120;
    if (native->framingTries >= Tries) return;
    ++native->framingTries;
    const desktop::Frame frame = frameOf(native->window);
    if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return;
    native->framingTries = Tries;
    if (SDL_GetWindowFlags(native->window) & SDL_WINDOW_MAXIMIZED) return;
    const desktop::WindowPlace now{currentBox()};
    const desktop::WindowPlace fitted = desktop::placeWindow(now, now.box.size, usableAreas(), frame, SmallestSize);
    if (fitted.box.size != now.box.size) SDL_SetWindowSize(native->window, fitted.box.size.x, fitted.box.size.y);
    if (fitted.box.origin != now.box.origin)
        SDL_SetWindowPosition(native->window, fitted.box.origin.x, fitted.box.origin.y);
}

desktop::Box Window::currentBox() const {
    desktop::Box box;
    SDL_GetWindowPosition(native->window, &box.origin.x, &box.origin.y);
    SDL_GetWindowSize(native->window, &box.size.x, &box.size.y);
    return box;
}

// A maximised or minimised window keeps the place it had before, for it to come back to.
Window::~Window() {
    if (placeFile.empty()) return;
    const Uint32 flags = SDL_GetWindowFlags(native->window);
    if (flags & SDL_WINDOW_MINIMIZED) return;
    desktop::WindowPlace place{currentBox(), (flags & SDL_WINDOW_MAXIMIZED) != 0};
    if (place.maximized) {
        const auto last = desktop::loadWindowPlace(placeFile);
        if (!last) return;
        place.box = last->box;
    }
    desktop::saveWindowPlace(placeFile, place);
}

engine::Screen Window::screen() const {
    engine::Screen screen;
    SDL_GL_GetDrawableSize(native->window, &screen.size.x, &screen.size.y);
    screen.size = glm::max(screen.size, 1);
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(native->window), nullptr, &screen.dpi.x, &screen.dpi.y) != 0)
        screen.dpi = Vec2(0);
    return screen;
}

void Window::pumpEvents(engine::Engine& engine) {
    engine::Input& input = engine.input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: engine.requestQuit(); break;
        case SDL_MOUSEMOTION: input.move(MousePointer, Vec2(event.motion.x, event.motion.y) * native->density()); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: feedButton(input, event.button, native->density()); break;
        case SDL_MOUSEWHEEL: input.turnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: feedFinger(input, event.tfinger, engine.screen.size); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: feedKey(input, event.key); break;
        default: break;
        }
    }
    fitFrame();
    engine.screen = screen();
    engine.setPaused(SDL_GetWindowFlags(native->window) & SDL_WINDOW_MINIMIZED);
}

void Window::present() {
    SDL_GL_SwapWindow(native->window);
}

void Window::raise() {
    if (SDL_GetWindowFlags(native->window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(native->window);
    SDL_RaiseWindow(native->window);
}

} // namespace platform
