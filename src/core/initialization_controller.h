#pragma once

#include "engine/scene/singleton.h"

namespace ui {
class View;
}

namespace haulton {

class SceneLoader;

// The first scene's one job: get the back-end ready, keep a link that arrives early, and load the
// game scene behind the loading view.
class InitializationController : public engine::Singleton<InitializationController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated InitializationController"};

    InitializationController(ui::View& loadingView, SceneLoader& loader)
        : view_loading(loadingView), sceneLoader(loader) {}

    bool cloudReady() const { return isCloudReady; }
    // The game scene runs and the loading view is out of the way.
    bool isLoadingDone() const;

private:
    void onCreate() override { confirmPlayServices(); }
    void onStart() override { startRoutine(loadGameScene()); }
    void confirmPlayServices();
    engine::Routine loadGameScene();
    void onSceneProgressChanged(float progress);
    void onDynamicLink(const std::string& link);

    ui::View& view_loading;
    SceneLoader& sceneLoader;
    bool isCloudReady = false;
};

} // namespace haulton
