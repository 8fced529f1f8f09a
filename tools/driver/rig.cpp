/*
 * Owns the game and moves its clock by hand: each frame advances the clock, steps the engine and
 * takes the game down if it asked to quit. Stopping and starting replace only the application, so
 * clock, data and save folder carry over. Callers must expect the game to be gone after any frame,
 * and references into its engine with it.
 */
#include "driver/rig.h"

#include "engine/render/renderer.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/window.h"

#include <chrono>
#include <thread>

namespace driver {
namespace {

using namespace std::chrono_literals;
using engine::TimeSpan;

constexpr int MostLoadingFrames = 600;
constexpr auto LongestSettling = 120s;

} // namespace

// Clock and data are built from the member, not from the parameter, which has been moved from by
// then; options must therefore stay declared before them.
Rig::Rig(Options rigOptions) : options(std::move(rigOptions)), clock(options.clock), data(options.dataFolder) {
    if (options.saveFolder.empty()) options.saveFolder = temporary.emplace().path;
    lock = std::make_unique<platform::desktop::FolderLock>(options.saveFolder);
    if (!lock->isHeld()) throw Failure("another game is running with the save in {0}", options.saveFolder);
}

// Defined here, where the types that the header only declares are complete. The game goes first,
// then the lock, and the temporary folder last.
Rig::~Rig() = default;

haulton::Application& Rig::application() {
    if (!game) throw Failure("the game has quit");
    return *game;
}

void Rig::start() {
    // Every start draws differently, and yet the same on every run of the same script.
    engine::Random seeds(options.seed);
    // The count of starts tells apart two starts at the same moment of the clock.
    const auto seed = static_cast<std::int64_t>(seeds.next() ^ static_cast<std::uint64_t>(clock.now().ticks + starts));
    game = std::make_unique<haulton::Application>(haulton::Application::Options{
        .engine = {clock, data, {options.size}, seed, options.development},
        .services = {platform::Settings::load(data.path("settings.json"), "", options.settings), options.saveFolder,
                     haulton::build::resourceFolder("sounds"), true},
        .checkData = options.checkData && starts == 0,
        .checkSave = options.checkData && std::exchange(saveIsForeign, false),
        .keepsLog = !temporary,
        .skipTutorial = options.skipTutorial,
        .prepare = options.prepare});
    ++starts;
    while (!game->isGameSceneUp()) {
        if (game->engine().time.frameCount > MostLoadingFrames) throw Failure("the game scene does not come up");
        game->engine().step();
    }
}

void Rig::quit() {
    const bool saved = !game || game->quit();
    // Comes before the throw, so that the game is gone even when its save failed.
    kill();
    if (!saved) throw Failure("the save could not be written");
}

void Rig::frame(double seconds) {
    engine::Engine& world = application().engine();
    // The clock moves first, so that the step already sees the new time.
    clock.advance(TimeSpan::fromSeconds(seconds));
    world.step(seconds);
    if (world.isQuitRequested()) quit();
}

void Rig::frames(int count) {
    for (int i = 0; i < count && game; ++i) frame();
}

// A sixtieth of a second is no whole number of ticks, so the clock is set right at the end.
void Rig::wait(double seconds) {
    // For 0.1 seconds that is five frames, the clock set a frame short of the end, and a sixth
    // that lands on it. If the game quits midway the frames stop, but the clock still reaches the
    // end.
    const engine::DateTime end = clock.now().addSeconds(seconds);
    const auto count = static_cast<int>(std::lround(seconds / engine::Time::FrameSeconds));
    frames(count - 1);
    clock.set(end.addSeconds(-engine::Time::FrameSeconds));
    frames(std::min(count, 1));
    clock.set(end);
}

bool Rig::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (const engine::DateTime end = clock.now().addSeconds(seconds); !condition(); frame())
        if (clock.now() >= end) return false;
    return true;
}

void Rig::settle() {
    engine::Engine& world = application().engine();
    // Real time, because the game's clock stands still here and would never run out.
    const auto deadline = std::chrono::steady_clock::now() + LongestSettling;
    // An answer may lead to the next request a frame or two later.
    for (int quietFrames = 0; quietFrames < 3;) {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("a request or a decoding does not end");
        // No time passes in these frames, so how long the network takes cannot change the run.
        world.step(0);
        // Any busy frame starts the count of three again.
        quietFrames = world.dispatcher.isIdle() ? quietFrames + 1 : 0;
        if (quietFrames == 0) std::this_thread::sleep_for(2ms);
    }
}

void Rig::background(double seconds) {
    engine::Engine& world = application().engine();
    // Time passes while the game is paused, so it meets a gap and not one long frame.
    world.setPaused(true);
    clock.advance(TimeSpan::fromSeconds(seconds));
    world.setPaused(false);
    frame();
}

void Rig::away(double seconds) {
    quit();
    clock.advance(TimeSpan::fromSeconds(seconds));
    start();
}

void Rig::editSave(const engine::Action& change) {
    // The game must have written its own save before the file is opened, or it would overwrite the
    // change.
    quit();
    {
        engine::SaveFile save(options.saveFolder, haulton::build::SavePassword);
        change();
        if (!save.close()) throw Failure("the save could not be written");
    }
    // Makes the next start check the save, as the first one does.
    saveIsForeign = true;
    start();
}

void Rig::shot(const std::string& file) {
    application();
    // Made for the first picture and kept, so a run without pictures opens no window.
    if (!window) {
        window = std::make_unique<platform::Window>(platform::Window::Options{"drive", options.size, true});
        renderer = std::make_unique<engine::Renderer>();
    }
    renderer->savePng(file);
}

} // namespace driver
