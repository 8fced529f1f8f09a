#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

#include <deque>
#include <vector>

namespace engine {

// The surface that the game is shown on, in pixels.
struct Screen {
    glm::ivec2 size{1280, 720};
    Vec2 dpi{0};         // 0 when unknown
    float insetLeft = 0; // taken by a notch
    float insetRight = 0;
};

enum class Key { Escape, Left, Right, Up, Down, LeftControl };

// A finger, or the mouse while its main button is down. Positions are pixels from the top left.
struct Pointer {
    int id = 0;
    Vec2 position{0}, previous{0}, start{0};
    float travel = 0;     // the furthest it has been from its start
    bool began = false;   // went down this frame
    bool ended = false;   // went up this frame; it is gone in the next
    bool pinched = false; // shared the screen with another finger
    bool claimed = false; // began on the UI, which set this; it is no gesture on the world

    bool isHeld() const { return !ended; }
};

// What the player's hands do, frame by frame. The window or the driver reports raw events at any
// time; a press and its release never fall into the same frame.
class Input {
public:
    // A short touch without a drag that the UI did not claim.
    Event<Vec2> OnTap;

    void press(int pointer, Vec2 at);
    void move(int pointer, Vec2 to);
    void release(int pointer, Vec2 at);
    // Positive notches turn away from the player.
    void turnWheel(float notches);
    void setKey(Key key, bool down);

    // In the order they went down.
    std::vector<Pointer> pointers;
    // The last known place of the mouse or first finger, pressed or not.
    Vec2 cursor{0};
    // This frame's notches. A list that scrolls by them sets them to 0.
    float wheel = 0;

    const Pointer* primary() const { return pointers.empty() ? nullptr : &pointers.front(); }
    bool wasPressed(Key key) const;
    bool isHeld(Key key) const;
    // How the distance between two fingers changed this frame, as before over now: below 1 when
    // they spread, 1 for no change. The wheel pinches too, spread over a few frames as fingers would
    // spread, so that a notch glides rather than jumps.
    float pinchScale() const;
    bool isPinching() const;
    // How far a pointer may travel and still be a tap.
    static float tapSlop(const Screen& screen);

    void beginFrame();
    void raiseGestures(const Screen& screen);

private:
    struct Report {
        enum Kind { Press, Move, Release } kind;
        int pointer;
        Vec2 at;
    };

    bool apply(const Report& report);
    bool hasTwoFreeFingers() const;
    // The notches that pinch this frame, of those turned before and now.
    float glidingNotches() const;

    std::deque<Report> reports;
    float reportedWheel = 0;
    // Turned over the world and not pinched yet.
    float pendingNotches = 0;
    std::vector<Key> heldKeys, reportedKeys, pressedKeys;
};

} // namespace engine
