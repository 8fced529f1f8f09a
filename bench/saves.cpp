/*
 * Makes the saves that measurements start from: read from a folder, played by the bot, or enlarged
 * with more trucks. A save holds only a path and a date, so the temporary folder behind it has to
 * outlive it. Where a game is run, it is started before its controllers are used and quit before
 * the folder is handed on.
 */
#include "saves.h"

#include "driver/bot/bot.h"
#include "driver/bot/controllers.h"
#include "engine/base/text.h"
#include "world/maps_controller.h"

namespace bench {

using namespace driver::bot;

Save Save::in(const std::string& folder) {
    // A date that cannot be parsed falls back to the present, just as a missing one does.
    const std::string date = engine::readFile(folder + "/clock").value_or("");
    return {folder, engine::DateTime::parse(engine::trim(date)).value_or(engine::SystemClock().now())};
}

void Save::copyTo(const driver::TemporaryFolder& target) const {
    // Only the database is copied; the date travels in the save's clock field.
    std::filesystem::copy(folder + "/save.db", target.path);
}

Save playToLevelCap(const driver::TemporaryFolder& folder) {
    driver::Rig rig({.saveFolder = folder.path, .skipTutorial = true});
    rig.start();
    driver::Bot(rig).playTo(hub().maxPlayerLv());
    rig.quit();
    return {folder.path, rig.clock.now()};
}

Save withFleet(const Save& save, int trucks, double daysAway, const driver::TemporaryFolder& folder) {
    save.copyTo(folder);
    driver::Rig rig({.saveFolder = folder.path, .clock = save.clock});
    rig.start();
    const auto& models = engine::table<VehicleProfile>();
    // Goes round the models in turn: with 3 models, the truck added when 7 are owned is models[1].
    // A fleet that is already large enough gets none.
    for (auto owned = fleet().getAllVehicleJobData().size(); std::cmp_less(owned, trucks); ++owned)
        fleet().addVehicle(models[owned % models.size()].ID);
    dispatchTrucks();
    rig.quit();
    // The days away are added only to the date handed back, after the game has quit, so the next
    // start meets the whole absence at once: 30 days are 720 hours.
    return {folder.path, rig.clock.now().addHours(daysAway * 24)};
}

void dispatchTrucks() {
    const MapType map = MapsController::Instance->currentMap()->type;
    for (const ProductProfile& good : engine::table<ProductProfile>()) {
        const bool isCollectedHere = good.map == map && good.collectionSource != BuildingType::None &&
                                     good.collectionSource != BuildingType::TaxOffice;
        if (!isCollectedHere || !city().isBuildingBought(map, good.collectionSource)) continue;
        // Asked again for each good, since the job before may have taken a truck and a driver. One
        // call sends at most one truck for each good.
        const auto idle = fleet().getSubVehiclesFor(good.type, false, false);
        if (!idle.empty() && drivers().hasAnyAvailableDrivers())
            fleet().collectResources(idle.back()->subID, good.collectionSource);
    }
}

} // namespace bench
