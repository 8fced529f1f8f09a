/*
 * Fills the first scene with the screen scaling, the platform settings and the services, and last
 * with the pair that leads on to the game. The game scene is not built here: its builder is handed
 * to the loader as a function, and InitializationController receives that loader.
 */
#include "app/scenes.h"

#include "core/effects/auto_scale_screen_size.h"
#include "core/initialization_controller.h"
#include "core/platform_settings.h"
#include "core/scene_loader.h"
#include "core/views/loading_view.h"
#include "engine/widgets/canvas.h"
#include "services/ad_mediation_controller.h"
#include "services/analytics_controller.h"
#include "services/app_audio_controller.h"
#include "services/audio_controller.h"
#include "services/facebook_controller.h"
#include "services/iap_controller.h"
#include "services/localization_controller.h"

namespace haulton {

void buildFirstScene(engine::Node& scene) {
    scene.spawn<AutoScaleScreenSize>("CanvasScaler", ui::canvas().scaler);
    scene.spawn<PlatformSettings>("PlatformSettings");
    scene.spawn<LocalizationController>("LocalizationController");
    scene.spawn<AnalyticsController>("AnalyticsController");
    scene.spawn<FacebookController>("FacebookController");
    scene.spawn<AdMediationController>("AdMediationController");
    scene.spawn<IAPController>("IAPController");
    scene.spawn<AudioController>("AudioController");
    scene.spawn<AppAudioController>("AppAudioController");

    auto& loader = scene.spawn<SceneLoader>("SceneLoader", buildGameScene);
    // The loading view is an argument, so it is made before the controller that takes it. The
    // loader must be spawned earlier for the same reason.
    scene.spawn<InitializationController>("InitializationController", showLoadingView(scene), loader);
}

} // namespace haulton
