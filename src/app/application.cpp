/*
 * Sets up one run of the game in a fixed order: engine, data check, save, services, then the first
 * scene, whose components may use all of these. Once built, it mostly passes calls on to the
 * engine, the save and the cloud service.
 */
#include "app/application.h"

#include "app/build_settings.h"
#include "app/content.h"
#include "app/save_rules.h"
#include "app/scenes.h"
#include "core/initialization_controller.h"
#include "engine/base/log.h"
#include "platform/cloud.h"
#include "tutorial/tutorial_controller.h"

namespace haulton {

Application::Application(Options options) : world(std::make_unique<engine::Engine>(options.engine)) {
    if (options.checkData) checkContent();

    save = options.save ? std::move(options.save) : openSave(options.services.saveFolder, options.checkSave);
    // Not before: a game that cannot use its save changes nothing in that folder.
    if (options.keepsLog) engine::log::openFile(options.services.saveFolder + "/haulton.log");
    // Subscribed before the first scene is built, so no commit of its components can be missed.
    world->OnCommit.subscribe(&world->root(), [this] { save->commit(); });
    // Only a save without entries counts as new; one already begun keeps its own tutorial state.
    if (options.skipTutorial && save->names().empty()) TutorialController::saveAsFinished();

    services = platform::desktop::makeServices(options.services);
    if (options.prepare) options.prepare(*services);
    buildFirstScene(world->root().addChild("FirstScene"));
}

std::unique_ptr<engine::SaveFile> Application::openSave(const std::string& folder, bool checked) {
    return std::make_unique<engine::SaveFile>(folder, build::SavePassword, checked ? checkSave : nullptr);
}

Application::~Application() {
    engine::log::closeFile();
}

bool Application::isGameSceneUp() const {
    return InitializationController::Instance->isLoadingDone();
}

void Application::receiveLink(const std::string& link) {
    services->cloud->receiveLink(link);
}

bool Application::quit() {
    world->quit();
    // Closed after the engine has quit, so what is saved while quitting is still taken.
    return save->close();
}

} // namespace haulton
