#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/input.h"
#include "engine/scene/scheduler.h"

namespace engine {

class DataFolder;

// The time that frames have taken, in seconds. It stands still while the game is paused; what must
// go on then uses the wall clock, engine::now().
struct Time {
    static constexpr double FrameSeconds = 1.0 / 60;
    // Sixty frames make a second, although their sum is a hair short of it.
    static constexpr double Tolerance = 1e-6;

    float scale = 1;
    float delta = 0, unscaledDelta = 0;
    double elapsed = 0, unscaledElapsed = 0;
    int frameCount = 0;

    double since(bool unscaled) const { return unscaled ? unscaledElapsed : elapsed; }
    bool hasReached(double moment, bool unscaled = false) const { return since(unscaled) + Tolerance >= moment; }
};

// One run of the game: the tree and the frame that drives it. There is one at a time, and nothing
// outlives it. It never draws and needs no window.
class Engine {
public:
    struct Options {
        Clock& clock;
        DataFolder& data;
        Screen screen = {};
        std::int64_t seed = 0;
        bool development = false;
    };

    explicit Engine(const Options& options);
    ~Engine();
    static Engine& current();

    // The steps of the frame that other layers fill in.
    Event<> OnInput;    // the UI takes the pointers that are its own, before gestures are read
    Event<> OnTriggers; // after the late updates
    Event<> OnLayout;
    Event<> OnCommit; // last, after destruction; also after a pause, a resume and a quit

    void step(double seconds = Time::FrameSeconds);
    void setPaused(bool paused);
    bool isPaused() const { return inBackground; }
    // The game asks; whoever runs the frames sees it and calls quit().
    void requestQuit() { quitWanted = true; }
    bool isQuitRequested() const { return quitWanted; }
    void quit();

    Node& root() { return *rootNode; }

    Clock& clock;
    DataFolder& data;
    const bool development;
    Screen screen;
    Time time;
    Input input;
    // The one generator of the rules, which they reseed.
    Random random;
    // For identities and for looks: never reseeded, and no draw from it disturbs the rules.
    Random noise;
    Dispatcher dispatcher;
    Scheduler scheduler;

private:
    friend class Component;
    friend class Node;

    void startLater(Component& component) { starting.emplace_back(component); }
    void destroyLater(Node& node) { doomed.emplace_back(node); }
    void startComponents();
    void destroyNodes();

    std::unique_ptr<Node> rootNode;
    std::vector<Handle<Component>> starting, updating, lateUpdating;
    std::vector<Handle<Node>> doomed;
    bool inBackground = false, quitWanted = false;
};

inline DateTime now() {
    return Engine::current().clock.now();
}
inline Time& time() {
    return Engine::current().time;
}
inline Input& input() {
    return Engine::current().input;
}
inline const Screen& screen() {
    return Engine::current().screen;
}
inline Random& random() {
    return Engine::current().random;
}
inline Random& noise() {
    return Engine::current().noise;
}
inline const Dispatcher& dispatcher() {
    return Engine::current().dispatcher;
}
inline bool isDevelopment() {
    return Engine::current().development;
}

} // namespace engine
