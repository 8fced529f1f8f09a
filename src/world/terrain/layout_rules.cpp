/*
 * Holds each map's layout against the rules that the terrain code relies on, and stops at the
 * first one broken. Raw shapes are checked first, then the names of colours, models and buildings,
 * and only then is a MapPlan built from the layout. The later checks read that plan, so they test
 * the sites, roads and drives that follow from the layout and not just its numbers. Rows report
 * through a RowCheck of their own, faults of the whole file through one without a row.
 */
#include "world/terrain/layout_rules.h"

#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"
#include "engine/world3d/models.h"
#include "world/building_profile.h"
#include "world/map_profile.h"
#include "world/terrain/map_plan.h"

#include <algorithm>

namespace haulton {

namespace {

using engine::RowCheck;

// How far past the bounds the widest screen sees when zoomed out.
constexpr float ViewReach = 95;

// Only neighbours in the list are compared, so a street may come back to a point it has left.
// Equal neighbours would give a heading of length zero, which cannot be normalized.
template <class Points> bool areDistinct(const Points& points, std::size_t fewest) {
    return points.size() >= fewest && std::ranges::adjacent_find(points) == points.end();
}

// These come first, because no plan can be made of a layout that breaks them.
void checkShapes(const std::string& file, const MapLayout& layout) {
    for (const auto& [check, street] : engine::checkedRows(layout.streets, file)) {
        check.require(areDistinct(street.points, 2), "streets", "needs two points or more, none twice in a row");
        check.require(street.lv <= layout.maxLvWithOutlookDifference, "streets",
                      "opens after maxLvWithOutlookDifference");
    }
    // A shape with a width is a band along an open line, for which two points do. Without one it
    // is a closed outline and needs three.
    for (const auto& [field, shapes] : {std::pair{"waters", &layout.waters}, {"patches", &layout.patches}})
        for (const auto& [check, shape] : engine::checkedRows(*shapes, file))
            check.require(areDistinct(shape.points, shape.width > 0 ? 2 : 3), field, "has too few distinct points");
}

void checkNames(const std::string& file, const MapLayout& layout) {
    for (const auto& [name, color] : layout.palette)
        RowCheck{file}.require(engine::findColor(name, {}), "palette", "there is no colour {0} to replace", name);
    for (const auto& [check, patch] : engine::checkedRows(layout.patches, file))
        check.require(engine::findColor(patch.color, {}), "patches", "there is no colour \"{0}\"", patch.color);
    for (const auto& [check, field] : engine::checkedRows(layout.fields, file))
        check.require(engine::findColor(field.color, {}), "fields", "there is no colour \"{0}\"", field.color);
    for (const auto& [check, prop] : engine::checkedRows(layout.props, file)) {
        check.require(engine::hasModel(prop.model), "props", "there is no model \"{0}\"", prop.model);
        check.require(prop.with == BuildingType::None || layout.plotOf(prop.with), "props", "{0} has no plot",
                      prop.with);
        check.require(prop.until <= layout.maxLvWithOutlookDifference, "props",
                      "goes after maxLvWithOutlookDifference");
    }
    const MapLayout::Flora& flora = layout.flora;
    for (const auto* models : {&flora.woods, &flora.meadow, &flora.shore, &flora.small})
        for (const std::string& model : *models)
            RowCheck{file}.require(engine::hasModel(model), "flora", "there is no model \"{0}\"", model);
}

void checkRoads(const RowCheck& check, const MapPlan& plan) {
    const RoadNetwork& roads = plan.roads;
    for (const RoadNetwork::Lane& lane : roads.lanes) {
        const RoadNetwork::Junction &start = roads.junctions[lane.from], &end = roads.junctions[lane.to];
        // Each junction takes up its reach at its end of the lane: with reaches of 6 and 5, a lane
        // of 10 is refused and one of 11 passes.
        check.require(lane.length >= start.reach + end.reach, "streets",
                      "the junction at {0}, {1} is too near the next", start.at.x, start.at.y);
        // A single exit marks a dead end, which must lie at least 95 outside the town's bounds.
        check.require(start.exits.size() > 1 || plan.town().distanceTo(start.at) >= ViewReach, "streets",
                      "one ends in sight, at {0}, {1}", start.at.x, start.at.y);
    }
    // The level must match exactly: with firstLv 3, a tour that only opens at level 4 does not
    // count.
    for (const auto* drives : {&plan.visits, &plan.tours})
        check.require(engine::findBy(*drives, &MapPlan::Drive::lv, plan.firstLv), "streets",
                      "traffic needs a way into town and round a block at level {0}", plan.firstLv);
}

void checkSite(const RowCheck& check, const MapPlan& plan, const MapPlan::Site& site) {
    const BuildingType building = site.plot.building;
    check.require(site.journey || building == BuildingType::Warehouse, "plots",
                  "no road leads to {0} and back at level {1}", building, site.lv);
    check.require(site.lv <= plan.layout.maxLvWithOutlookDifference, "plots",
                  "{0} opens after maxLvWithOutlookDifference", building);
    // Only the middle of the plot has to be in bounds; its edges may reach over them.
    check.require(plan.town().contains(site.plot.at), "plots", "{0} is out of bounds", building);
    check.require(!site.area.overlaps(plan.railwayBed()), "plots", "{0} is on the railway", building);
    for (const RoadNetwork::Lane& lane : plan.roads.lanes)
        check.require(site.area.distanceTo(plan.roads.startOf(lane), plan.roads.endOf(lane)) >=
                          RoadNetwork::VergeOffset,
                      "plots", "{0} is on a road", building);
    // Both tests are needed. touches() finds a shoreline that crosses the plot, and the distance
    // from the middle finds a plot that lies wholly in the water.
    for (const MapPlan::Water& water : plan.waters)
        check.require(plane::signedDistance(water.outline, site.plot.at) > 0 && !site.area.touches(water.outline),
                      "plots", "{0} is on water", building);
    for (const MapPlan::Site& other : plan.sites)
        check.require(&other == &site || !other.area.overlaps(site.area), "plots", "{0} is on the plot of {1}",
                      building, other.plot.building);
}

void checkLayout(MapType map) {
    const std::string file = MapLayout::fileOf(map);
    const MapLayout& layout = MapLayout::of(map);
    const RowCheck whole{file};
    checkShapes(file, layout);
    checkNames(file, layout);

    // Built directly and not through MapPlan::of, so this plan is not kept.
    const MapPlan plan(map);
    whole.require(plan.town().contains(layout.center) && plan.town().size.x > 0 && plan.town().size.y > 0, "bounds",
                  "must be x min, x max, z min, z max around the center");
    // With 95 of view and 220 of world, a bound may be at most 125 from the origin; one at 130
    // would show 225.
    for (const float bound : {layout.bounds.x, layout.bounds.y, layout.bounds.z, layout.bounds.w})
        whole.require(std::abs(bound) + ViewReach <= MapPlan::WorldReach, "bounds", "would show the edge of the world");
    for (const BuildingProfile& building : engine::table<BuildingProfile>())
        if (building.map == map || building.map == MapType::Common)
            whole.require(layout.plotOf(building.type), "plots", "{0} has none", building.type);
    for (const auto& [check, plot] : engine::checkedRows(layout.plots, file)) {
        // MapPlan leaves out plots of unknown buildings, which moves the later sites forward.
        // Comparing the building at the same index catches the first such row, and as that throws,
        // rows and sites are still in step when checkSite runs. plotOf must lead back to this very
        // row, so a second plot for the same building fails.
        const bool known = check.row <= plan.sites.size() && plan.sites[check.row - 1].plot.building == plot.building;
        check.require(known && layout.plotOf(plot.building) == &plot, "plots",
                      "{0} must be a building of this map that has no other plot", plot.building);
        checkSite(check, plan, plan.sites[check.row - 1]);
    }
    checkRoads(whole, plan);
}

} // namespace

void checkMapLayouts() {
    for (const MapProfile& map : engine::table<MapProfile>()) checkLayout(map.type);
}

} // namespace haulton
