/*
 * Drives the engine at a fixed step against a steady clock. Each pass takes in window events and
 * links from other starts, steps the game until it has caught up, then draws once and sleeps until
 * the next step is due.
 */
#include "app/frame_loop.h"

#include "app/application.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/window.h"
#include "services/screen_capture_controller.h"

#include <chrono>
#include <thread>

namespace haulton {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr auto Frame = std::chrono::duration_cast<Stopwatch::duration>(1s) / 60;
// After a longer stall the game goes on from now; what runs by the wall clock has lost nothing.
constexpr auto LongestCatchUp = 250ms;
constexpr auto PausedPoll = 100ms;

void saveScreenshot(engine::Renderer& renderer, const std::string& file, std::optional<int> samples) {
    try {
        renderer.savePng(file, samples);
    } catch (const std::runtime_error& failure) {
        // A failed screenshot is only logged, so it cannot end the game.
        engine::log::error("{0}", failure.what());
    }
}

} // namespace

void runFrames(Application& game, platform::Window& window, const platform::desktop::FolderLock& lock) {
    engine::Engine& world = game.engine();
    engine::Renderer renderer;
    // Declared after the renderer, so it ends before the renderer that the handler refers to.
    const engine::Lifetime drawing;
    ScreenCaptureController::OnCapture.subscribe(&drawing, [&](const std::string& file, std::optional<int> samples) {
        saveScreenshot(renderer, file, samples);
    });
    auto due = Stopwatch::now();
    while (!world.isQuitRequested()) {
        window.pumpEvents(world);
        for (const std::string& link : lock.receive()) {
            window.raise();
            // An empty link comes from a plain second start, which only brings the window forward.
            if (!link.empty()) game.receiveLink(link);
        }
        if (world.isPaused()) {
            std::this_thread::sleep_for(PausedPoll);
            // Otherwise the pause would count as a stall to catch up on.
            due = Stopwatch::now();
            continue;
        }

        const auto now = Stopwatch::now();
        // Setup time before the first frame is not caught up either.
        due = world.time.frameCount == 0 ? now : std::max(due, now - LongestCatchUp);
        // At least one step runs. When 40 ms late, two steps leave 6.7 ms, less than half a frame,
        // and the loop ends; the longest stall, 250 ms, takes 15 steps.
        do {
            world.step();
            due += Frame;
        } while (due + Frame / 2 <= now);
        renderer.draw();
        window.present();
        std::this_thread::sleep_until(due);
    }
}

} // namespace haulton
