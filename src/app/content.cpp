/*
 * Runs the data checks of each area in turn; the first that throws ends the run, and later ones
 * are not reached. The calling thread needs its data in place first, through an engine or an
 * engine::ReadingData.
 */
#include "app/content.h"

#include "core/data_rules.h"
#include "core/platform_info.h"
#include "economy/collectible_rules.h"
#include "economy/data_rules.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/localization.h"
#include "engine/world3d/models.h"
#include "features/data_rules.h"
#include "missions/data_rules.h"
#include "missions/trains/train_profile.h"
#include "platform/desktop/sandbox_store.h"
#include "services/data_rules.h"
#include "tutorial/data_rules.h"
#include "vehicles/data_rules.h"
#include "world/data_rules.h"
#include "world/terrain/layout_rules.h"
#include "world/traffic/traffic_profile.h"

namespace haulton {

void checkContent() {
    engine::Localization::checkData();
    engine::document<PlatformProfile>().current();
    // The result is dropped: asking for the table is what reads it, so a mistake shows here and
    // not when a price is first needed.
    engine::table<platform::desktop::SandboxPrice>();
    engine::checkModels();
    checkLevelData();
    checkEconomyData();
    checkCollectibleData();
    checkWorldData();
    checkMapLayouts();
    checkMissionData();
    checkVehicleData();
    checkTrafficData();
    checkTrainData();
    checkServicesData();
    checkFeatureData();
    checkTutorialData();
}

} // namespace haulton
