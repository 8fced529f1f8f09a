#include "app/content.h"

#include "core/platform_info.h"
#include "economy/collectible_rules.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"

namespace haulton {

void checkContent() {
    engine::Localization::checkData();
    engine::document<PlatformProfile>().current();
    checkCollectibleData();
}

} // namespace haulton
