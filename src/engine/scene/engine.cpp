/*
 * Drives one run of the game frame by frame. step advances the clocks, feeds input and posted work
 * in, starts new components, updates them, advances the scheduler and then destroys doomed nodes
 * before OnCommit. Components and nodes only queue themselves for starting or destruction, and
 * step handles those queues at fixed points.
 */
#include "engine/scene/engine.h"

#include "engine/assets/data_folder.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Engine* running = nullptr;
thread_local DataFolder* readHere = nullptr;

} // namespace

Engine::Engine(const Options& options)
    : clock(options.clock), data(options.data), development(options.development), screen(options.screen),
      random(options.seed), noise(~options.seed), rootNode(std::make_unique<Node>("root")) {
    // Thrown before running is assigned, so the engine that already runs stays the current one.
    if (running) throw std::logic_error("only one engine runs at a time");
    running = this;
}

Engine::~Engine() {
    // Closed first, so work that threads still post is dropped. running is cleared last, so
    // Engine::current() still answers while the tree comes down.
    dispatcher.close();
    scheduler.clear();
    rootNode.reset();
    endRun();
    running = nullptr;
}

Engine& Engine::current() {
    return *running;
}

DataFolder& data() {
    return readHere ? *readHere : running->data;
}

// Applies to the calling thread only. The previous folder is kept, so guards may nest if they end
// in reverse order.
ReadingData::ReadingData(DataFolder& folder) : before(std::exchange(readHere, &folder)) {}

ReadingData::~ReadingData() {
    readHere = before;
}

void Engine::step(double seconds) {
    ++time.frameCount;
    time.unscaledDelta = static_cast<float>(seconds);
    time.unscaledElapsed += seconds;
    time.delta = static_cast<float>(seconds * time.scale);
    time.elapsed += seconds * time.scale;

    input.beginFrame();
    OnInput();
    input.raiseGestures(screen);
    dispatcher.runQueued();
    startComponents();

    // Newly enabled components go to starting, not to this list, so it does not grow while it is
    // walked. One that is enabled by an update gets its onStart in the next frame.
    for (const auto& component : updating)
        if (component && component->running) component->update();
    std::erase_if(updating, [](const auto& component) { return !component || !component->wantsUpdate; });

    scheduler.advance();

    for (const auto& component : lateUpdating)
        if (component && component->running) component->lateUpdate();
    std::erase_if(lateUpdating, [](const auto& component) { return !component || !component->wantsLateUpdate; });

    OnTriggers();
    OnLayout();
    destroyNodes();
    OnCommit();
}

void Engine::startComponents() {
    // onStart may bring in more components; they start in the same frame.
    while (!starting.empty()) {
        for (const auto& component : std::exchange(starting, {})) {
            // One that is disabled by now is dropped, and refreshEnabled queues it again when it
            // is enabled. The started flag also skips a component that was queued twice.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            updating.push_back(component);
            lateUpdating.push_back(component);
            component->onStart();
        }
    }
}

// Everything that is going is told before anything is freed, so a last callback may still use its
// neighbours. A callback may also move a node out of a doomed subtree, which saves it.
void Engine::destroyNodes() {
    std::vector<Handle<Node>> retired;
    // Repeats because a callback may doom further nodes. Nothing is detached until all of them
    // have been retired.
    while (!doomed.empty()) {
        for (const auto& node : std::exchange(doomed, {})) {
            if (!node) continue;
            node->setActive(false);
            for (Component* component : node->subtreeComponents()) component->retire();
            retired.push_back(node);
        }
    }
    for (const auto& node : retired)
        if (node) node->detach();
}

void Engine::setPaused(bool paused) {
    // Repeating the present state does nothing, so onPause calls alternate between true and false.
    if (std::exchange(inBackground, paused) == paused) return;
    for (Component* component : rootNode->subtreeComponents())
        if (component->running) component->onPause(paused);
    OnCommit();
}

void Engine::quit() {
    for (Component* component : rootNode->subtreeComponents())
        if (component->running) component->onQuit();
    OnCommit();
}

} // namespace engine
