/*
 * Reads the command line, takes the lock on the save's folder and plays one game, or hands its
 * link to the game that already holds the lock. The window opens on the main thread while another
 * checks the data and opens the save; both meet before Application is built. Failures arrive in
 * main as exceptions and become a log line, a message box and the exit code.
 */
#include "app/application.h"
#include "app/build_settings.h"
#include "app/content.h"
#include "app/frame_loop.h"
#include "engine/assets/data_folder.h"
#include "engine/base/log.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/window.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <future>
#include <random>

namespace {

using namespace haulton;
namespace fs = std::filesystem;

// An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/haulton; without it,
// HOME=/home/me gives /home/me/.local/share/haulton, and without HOME the path starts at the
// current folder.
fs::path userFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && *folder) return fs::path(folder) / "haulton";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "haulton";
}

struct Arguments {
    std::string saveFolder = userFolder("XDG_DATA_HOME", ".local/share");
    std::string dataFolder = build::resourceFolder("data");
    std::vector<std::string> overrides;
    std::string link;
};

bool play(const Arguments& arguments) {
    // Declared first and so released last, after the game and its save are gone.
    const platform::desktop::FolderLock lock(arguments.saveFolder);
    if (!lock.isHeld()) {
        fmt::print(stderr, "Haulton is already running with the save in {0}.\n", arguments.saveFolder);
        // Even an empty link is sent, since it makes the running game raise its window. Only the
        // loss of a real link is an error; otherwise this start ends as a success.
        if (!lock.sendToHolder(arguments.link) && !arguments.link.empty())
            throw std::runtime_error("The link could not be handed over.");
        return true;
    }

    engine::DataFolder data(arguments.dataFolder);
    engine::SystemClock clock;
    const auto settings = platform::Settings::load(
        data.path("settings.json"), userFolder("XDG_CONFIG_HOME", ".config") / "settings.json", arguments.overrides);
    std::random_device entropy;
    // Two draws of 32 bits fill the 64 bits of the seed.
    const auto seed = static_cast<std::int64_t>(std::uint64_t{entropy()} << 32 | entropy());

    platform::Window::prepareDriver();
    // The data is checked and the save opened on another thread meanwhile, since the driver takes a
    // while to open the window. The save is opened only once the data has passed.
    auto opened = std::async(std::launch::async, [&] {
        // There is no engine yet to supply the data, so this thread is given it here.
        const engine::ReadingData reading(data);
        checkContent();
        return Application::openSave(arguments.saveFolder);
    });
    // If this throws, the future's destructor waits for the thread, so the data it reads is not
    // destroyed under it.
    platform::Window window(
        {.title = "Haulton", .placeFile = userFolder("XDG_CONFIG_HOME", ".config") / "window.json"});
    // Not within the braces below: a throw there would have some members destroyed twice.
    std::unique_ptr<engine::SaveFile> save = opened.get();
    // The data check is off because the other thread has done it.
    Application game({.engine = {clock, data, window.screen(), seed, build::Development},
                      .services = {settings, arguments.saveFolder, build::resourceFolder("sounds")},
                      .checkData = false,
                      .save = std::move(save)});
    if (!arguments.link.empty()) game.receiveLink(arguments.link);
    runFrames(game, window, lock);
    return game.quit();
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App command("Haulton: run a small city's goods transport.");
    command.set_version_flag("--version", build::Version);
    command.add_option("--save-dir", arguments.saveFolder, "Where the save is kept")->capture_default_str();
    command.add_option("--data", arguments.dataFolder, "Where the game's data is");
    // Without the limit, one --set would also swallow the words after it, such as the link.
    command.add_option("--set", arguments.overrides, "Overrides a setting: KEY=VALUE")->allow_extra_args(false);
    command.add_option("link", arguments.link, "A haulton: link to open");
    // Returns from main by itself on a wrong argument, and after --help or --version.
    CLI11_PARSE(command, argc, argv);

    try {
        // False means that the last progress could not be written.
        return play(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        engine::log::error("{0}", failure.what());
        // Started from a menu, the game has no terminal to tell.
        platform::showFailure(failure.what());
        return EXIT_FAILURE;
    }
}
