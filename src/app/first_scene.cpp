#include "app/scenes.h"

#include "core/platform_settings.h"

namespace haulton {

void buildFirstScene(engine::Node& scene) {
    scene.spawn<PlatformSettings>("PlatformSettings");
}

} // namespace haulton
