#pragma once

#include "engine/save/save_file.h"
#include "engine/scene/engine.h"
#include "platform/desktop/desktop_services.h"

#include <memory>

namespace haulton {

// One run of the game, from its first frame to its quit, with or without a window. Whoever owns it
// steps its engine. Destroying it without quit() is what a kill does: only committed frames last.
//
// The save's troubles are the player's to know: see engine::save().OnCommitFailed and wasRestored().
class Application {
public:
    struct Options {
        engine::Engine::Options engine;
        platform::desktop::ServiceOptions services; // with the save's folder
        bool checkData = true;
        bool checkSave = true;
        bool keepsLog = true; // in a file beside the save
        // A new save begins with the tutorial finished.
        bool skipTutorial = false;
        // Runs before the first scene is made; tests put their doubles in place here.
        std::function<void(platform::Services&)> prepare;
        // Opened already, by openSave; otherwise the run opens it.
        std::unique_ptr<engine::SaveFile> save;
    };

    // Throws engine::DataError before the save is touched, and engine::SaveError.
    explicit Application(Options options);

    // Needs no engine, only the data to read (see engine::ReadingData), so that the game may open
    // its save on another thread while the window opens. Throws engine::SaveError.
    static std::unique_ptr<engine::SaveFile> openSave(const std::string& folder, bool checked = true);
    ~Application();

    engine::Engine& engine() { return *world; }
    bool isGameSceneUp() const;
    void receiveLink(const std::string& link);
    // False when progress could not be written.
    bool quit();

private:
    // The engine is the first to go, because its components use the other two.
    std::unique_ptr<engine::SaveFile> save;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<engine::Engine> world;
};

} // namespace haulton
