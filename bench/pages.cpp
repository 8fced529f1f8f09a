/*
 * Times the slowest frame while each page opens and while each map loads, all in one session.
 * pages() pairs a name with an action, longestFrame() runs that action and samples the frames
 * after it, and measurePages() reports the result. Each sample ends by closing what was opened, so
 * the next begins without it.
 */
#include "driver/bot/controllers.h"
#include "measurements.h"
#include "session.h"
#include "ui/ui_controller.h"

namespace bench {
namespace {

using namespace driver::bot;

constexpr double Limit = 50;
// Long enough for the camera to arrive and a panel to slide in, and for the clouds between two maps.
constexpr int OpeningFrames = 30, TravelFrames = 80;

UIController& shell() {
    return *UIController::Instance;
}

std::vector<std::pair<std::string, engine::Action>> pages() {
    // The type and the flag are captured by copy, because the action runs after pages() has
    // returned.
    const auto building = [](BuildingType type, bool upgrade = false) {
        return [=] { shell().redirectToBuilding(MapType::Map1, type, upgrade); };
    };
    std::vector<std::pair<std::string, engine::Action>> all{
        {"storage", [] { shell().toStorage(); }},
        {"garage", [] { shell().toVehiclePage(); }},
        {"factory", [] { shell().ui_clicked_manufacture(); }},
        {"map page", [] { shell().toMapPage(); }},
        {"settings", [] { shell().ui_clickedSettings(); }},
        {"list of missions", [] { shell().toMissionListing(); }},
        {"list of goods", [] { shell().toRssListing(); }},
        {"farm", building(BuildingType::CowAbattoir)},
        {"mission", building(BuildingType::BeefShop)},
        {"building's upgrade", building(BuildingType::Residence1, true)},
        {"train station", building(BuildingType::TrainStation)}};
    // One entry for each value of the enumeration, so a new tab is measured without a change here.
    for (const ShopPageType tab : engine::enumValues<ShopPageType>())
        all.emplace_back(fmt::format("shop, {0}", tab), [tab] { shell().toShopPage(tab); });
    return all;
}

// The deed runs inside the first timed frame, so its own work counts: 30 frames are one with the
// deed and 29 after it. The share of 1 takes the worst of each time separately, so the three may
// come from different frames.
Cost longestFrame(Session& session, const engine::Action& deed, int frames) {
    std::vector<Cost> costs{session.frame(deed).whole};
    while (std::ssize(costs) < frames) costs.push_back(session.frame().whole);
    // Closing and the frame after it are left out of the costs, and so do not fall on the next
    // page either.
    session.closeAll();
    session.frame();
    return percentile(costs, 1);
}

} // namespace

void measurePages(const Save& save, Report& report) {
    Session session(save);
    for (const auto& [name, open] : pages())
        report.time("opening the " + name, longestFrame(session, open, OpeningFrames), Limit);
    for (const MapType map : Maps) {
        const auto travel = [map] { shell().loadMap(map); };
        report.time(fmt::format("switching to {0}", map), longestFrame(session, travel, TravelFrames), Limit);
    }
}

} // namespace bench
