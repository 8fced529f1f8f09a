/*
 * Holds the maps to rules that a player would notice if broken: trucks and traffic stay on
 * asphalt, paths join up, nothing stands in the way and water is drawn once. The geometry tests
 * build the same meshes as the game from a MapPlan and a level, flatten them to the ground and
 * measure sample points against their faces. Asphalt and leadsInto carry the checks of paths. The
 * last two tests cover the change of roads with the player's level and the errors that
 * checkMapLayouts reports for a bad layout.
 */
#include "engine/base/lists.h"
#include "engine/world3d/mesh_builder.h"
#include "support/game_test.h"
#include "world/building.h"
#include "world/maps_controller.h"
#include "world/terrain/layout_rules.h"
#include "world/terrain/map_meshes.h"

#include <gmock/gmock.h>

namespace haulton {
namespace {

using engine::Spline;
using engine::Vec2;
using engine::Vec3;

// Common is left out, since it stands for buildings that maps share and has no layout here.
constexpr MapType AllMaps[] = {MapType::Map1, MapType::Map2, MapType::Map3};

// Drops the height. What was z in the world is y from here on, which is why points are compared
// with min.z and max.z below.
Vec2 flat(Vec3 point) {
    return {point.x, point.z};
}

// The asphalt as it is drawn at one level.
class Asphalt {
public:
    // Builds the roads of one level and keeps the faces in the road colour, each as a box and an
    // outline. Faces in other colours are passed over, so a path that strays onto them counts as
    // off the road.
    Asphalt(const MapPlan& plan, int lv) {
        engine::MeshBuilder builder;
        addRoads(builder, plan, lv);
        for (const auto& face : builder.mesh.faces) {
            if (face.color != builder.color("road")) continue;
            auto& [box, outline] = faces.emplace_back();
            for (const Vec3 point : std::span(builder.mesh.points).subspan(face.first, face.count)) {
                box.include(point);
                outline.push_back(flat(point));
            }
        }
    }

    // The box is a cheap first test that spares most faces the exact one. Signed distance is
    // negative inside an outline; the allowance of 0.01 keeps a point on the seam between two
    // faces from falling through.
    bool covers(Vec2 point) const {
        return std::ranges::any_of(faces, [&](const auto& face) {
            const auto& [box, outline] = face;
            return point.x > box.min.x - 0.1f && point.x < box.max.x + 0.1f && point.y > box.min.z - 0.1f &&
                   point.y < box.max.z + 0.1f && plane::signedDistance(outline, point) < 0.01f;
        });
    }

    // Both sides of a truck are on it, and so is the lane to its left.
    testing::AssertionResult carries(const LogisticsPath& path) const {
        // Walks the curve in steps of 1.5, so one of length 4 is tried at 0, 1.5 and 3. At each
        // step it tries a point 0.65 to the right and one 2 to the left, and the first that is off
        // the road ends the walk and is reported.
        const Spline& curve = path.bgCcMath();
        for (float distance = 0; distance < curve.length(); distance += 1.5f)
            for (const float side : {0.65f, -2.f}) {
                const Vec2 at =
                    flat(curve.positionAt(distance)) + plane::rightOf(flat(curve.tangentAt(distance))) * side;
                if (!covers(at)) return testing::AssertionFailure() << "off the road at " << at.x << ", " << at.y;
            }
        return testing::AssertionSuccess();
    }

private:
    std::vector<std::pair<engine::Bounds, plane::Line>> faces;
};

// Touching ends aren't enough: the directions must agree as well. For tangents of unit length a
// product above 0.99 allows a bend of about 8 degrees, so a path that doubles back on the spot
// fails.
bool leadsInto(const LogisticsPath& first, const LogisticsPath& second) {
    const Spline &a = first.bgCcMath(), &b = second.bgCcMath();
    return glm::distance(a.positionAt(a.length()), b.positionAt(0)) < 0.01f &&
           glm::dot(a.tangentAt(a.length()), b.tangentAt(0)) > 0.99f;
}

class MapLayouts : public GameTest {
protected:
    static Map& load(MapType map) {
        MapsController::Instance->loadMap(map);
        return *MapsController::Instance->currentMap();
    }
};

TEST_F(MapLayouts, EveryJourneyLeadsToItsBuildingAndBackOnRoadsThatAreOpenByThen) {
    for (const MapType type : AllMaps) {
        const Map& map = load(type);
        const MapPlan& plan = MapPlan::of(type);
        ASSERT_EQ(map.logisticsJourneys.size(), map.buildings.size() - 1) << "all but the Warehouse";
        for (const LogisticsJourney& journey : map.logisticsJourneys) {
            SCOPED_TRACE(fmt::format("{0} of {1}", journey.destination, type));
            // Every destination needs a site in the plan, because the result of the search is
            // dereferenced at once.
            const auto& site = *std::ranges::find(plan.sites, journey.destination,
                                                  [](const MapPlan::Site& each) { return each.plot.building; });
            // Uses the roads of the level at which the building opens, so a journey over a street
            // that comes later fails.
            const Asphalt asphalt(plan, site.lv);
            EXPECT_TRUE(asphalt.carries(*journey.forth));
            EXPECT_TRUE(asphalt.carries(*journey.back));
            // Asked both ways round, this makes the journey a closed loop that a truck can drive
            // again and again without a jump or a sharp turn.
            EXPECT_TRUE(leadsInto(*journey.forth, *journey.back) && leadsInto(*journey.back, *journey.forth));
            // The way back must start within 5 of the plot's area, and the way out within 10 of
            // the Warehouse.
            EXPECT_LE(site.area.distanceTo(flat(journey.back->bgCcMath().positionAt(0))), 5);
            const Vec2 warehouse = plan.layout.plotOf(BuildingType::Warehouse)->at;
            EXPECT_LT(glm::distance(flat(journey.forth->bgCcMath().positionAt(0)), warehouse), 10);
        }
    }
}

TEST_F(MapLayouts, TrafficHasWaysAtEveryLevelThatJoinUpAndKeepToOpenRoads) {
    for (const MapType type : AllMaps) {
        Map& map = load(type);
        const MapPlan& plan = MapPlan::of(type);
        const TrafficPaths& paths = map.trafficPaths;
        // Gathers paths over all levels of a map, so it holds whatever has been open at some level
        // so far.
        std::set<const ManagedTrafficPath*> open;
        for (int lv = plan.firstLv; lv <= 40; ++lv) {
            SCOPED_TRACE(fmt::format("{0} at level {1}", type, lv));
            map.enableLevel(lv);
            const Asphalt asphalt(plan, lv);
            for (const auto* path : map.node().getAllInChildren<ManagedTrafficPath>()) {
                // The insertion fails for a path seen before. Each one is thus measured once,
                // against the roads of the lowest level at which it is active.
                if (!path->node().isActive() || !open.insert(path).second) continue;
                EXPECT_TRUE(asphalt.carries(*path));
            }
            EXPECT_TRUE(std::ranges::any_of(paths.paths_auto_start, [&](auto* path) { return open.contains(path); }));
        }

        // One tour stands for all. Every other must begin where itsReturn ends and finish where
        // someTour begins, so any tour can follow any other, and comparing every pair is needless.
        // The starts and ends are tied to the same junction.
        const auto& [someTour, itsReturn] = paths.jouneys_auto_middle.front();
        for (const auto* start : paths.paths_auto_start) EXPECT_TRUE(leadsInto(*start, *someTour));
        for (const auto* end : paths.paths_auto_end) EXPECT_TRUE(leadsInto(*itsReturn, *end));
        for (const auto& [path1, path2] : paths.jouneys_auto_middle)
            EXPECT_TRUE(open.contains(path1) && leadsInto(*itsReturn, *path1) && leadsInto(*path1, *path2) &&
                        leadsInto(*path2, *someTour));
    }
}

TEST_F(MapLayouts, NothingGrowsOrStandsOnARoadOrAnUnlockedPlot) {
    // Looks at the first level, three levels later and level 40, because plants and props may be
    // there at one level and not at another.
    for (const MapType type : AllMaps)
        for (const MapPlan& plan = MapPlan::of(type); const int lv : {plan.firstLv, plan.firstLv + 3, 40}) {
            engine::MeshBuilder builder;
            // The area reaches 40 beyond the town, so the surroundings are tested too. Props that
            // aren't still are added to the same mesh below if they are there at this level.
            addScenery(builder, plan, plan.town().grown(40), lv);
            for (const MapLayout::Prop& prop : plan.layout.props)
                for (const Vec2 at : prop.at)
                    if (!prop.isStill() && prop.isThereAt(lv))
                        builder.addModel(prop.model, engine::placement(plane::lifted(at), prop.yaw, prop.scale));

            const Asphalt asphalt(plan, lv);
            std::set<std::string> trespassers;
            for (const Vec3 point : builder.mesh.points) {
                // Only what is near the ground can block the way. A treetop that hangs over a road
                // above 0.3 is allowed, and so is whatever lies below the shore.
                if (point.y < layer::Shore || point.y > 0.3f) continue;
                // Plots that open at a later level may still be overgrown. The others are shrunk
                // by 0.6, so a plant may reach over their edge a little.
                const bool onPlot = std::ranges::any_of(plan.sites, [&](const MapPlan::Site& site) {
                    return site.lv <= lv && site.area.grown(-0.6f).contains(flat(point));
                });
                // Rounding to whole units merges the many points of one object into few entries:
                // 12.2, 7.9 and 11.8, 8.1 both become "12, 8".
                if (onPlot || asphalt.covers(flat(point)))
                    trespassers.insert(fmt::format("{0:.0f}, {1:.0f}", point.x, point.z));
            }
            EXPECT_THAT(trespassers, testing::IsEmpty()) << fmt::format("{0} at level {1}", type, lv);
        }
}

// Software OpenGL draws the streaks of light on every pixel of water in every frame, so a band of it
// that lay over another would cost that again.
TEST_F(MapLayouts, EachPointOfTheWaterLiesInOneBandAndTheLandInNone) {
    for (const MapType type : AllMaps) {
        const MapPlan& plan = MapPlan::of(type);
        engine::MeshBuilder builder;
        addWaters(builder, plan);
        std::vector<plane::Line> faces;
        for (const auto& face : builder.mesh.faces) {
            faces.emplace_back();
            for (const Vec3 point : std::span(builder.mesh.points).subspan(face.first, face.count))
                faces.back().push_back(flat(point));
        }
        // Samples a grid with steps of 1.9 over the town and 30 beyond it on each side.
        const plane::Rect around = plan.town().grown(30);
        int wet = 0;
        const Vec2 corner = around.center - around.size / 2.f, far = around.center + around.size / 2.f;
        for (float x = corner.x + 0.37f; x < far.x; x += 1.9f)
            for (float z = corner.y + 0.53f; z < far.y; z += 1.9f) {
                const Vec2 at(x, z);
                // Both start at the largest float. On a map without water inWater stays there, so
                // its points count as land and no face may cover them.
                float nearest = std::numeric_limits<float>::max(), inWater = nearest;
                int covering = 0;
                for (const plane::Line& face : faces) {
                    const float distance = plane::signedDistance(face, at);
                    nearest = std::min(nearest, std::abs(distance));
                    // Adds 1 for each face the point lies inside. Where two bands overlap the
                    // count is 2, and a gap between bands gives 0; both fail for a point in the
                    // water.
                    covering += distance < 0;
                }
                for (const MapPlan::Water& water : plan.waters)
                    inWater = std::min(inWater, plane::signedDistance(water.outline, at));
                // This close to an edge, rounding could put the point on either side, so it proves
                // nothing and is passed over.
                if (nearest < 0.02f || std::abs(inWater) < 0.02f) continue;
                wet += inWater < 0;
                ASSERT_EQ(covering, inWater < 0 ? 1 : 0) << fmt::format("{0} at {1:.2f}, {2:.2f}", type, x, z);
            }
        // Makes sure the grid really met water. Otherwise a map whose water lay elsewhere would
        // pass with land points alone.
        if (!plan.waters.empty()) {
            EXPECT_GT(wet, 100) << fmt::format("{0}", type);
        }
    }
}

TEST_F(MapLayouts, TheRoadsFollowTheLevelUpToTheLastThatChangesThem) {
    const Map& map = *MapsController::Instance->currentMap();
    const int last = MapLayout::of(MapType::Map1).maxLvWithOutlookDifference;
    frames(2);
    // The handle doesn't keep the node alive. It turns empty once the old roads are destroyed,
    // which is checked after the loop.
    const engine::Handle<engine::Node> first = map.subMap;
    // Level 5 has roads of its own, while two levels past the last change the name still ends in
    // that last level.
    for (const auto& [lv, shown] : {std::pair{5, 5}, {last + 2, last}}) {
        // Gives only the experience that is still lacking for the level, since the player keeps
        // what the earlier pass gave.
        hub().addExp(hub().getLvExp(lv) - hub().exp(), false);
        frames(2);
        EXPECT_EQ(map.subMap->name, fmt::format("maps/Map1/_road_lv_{0}", shown));
    }
    EXPECT_FALSE(first);

    // Past it, and on a return to the map, the roads and woods that are shown stay.
    const engine::Handle<engine::Node> kept = map.subMap;
    hub().addExp(hub().getLvExp(last + 3) - hub().exp(), false);
    frames(2);
    MapsController::Instance->showLevel(hub().playerLv());
    frames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(map.subMap, kept.get());
}

TEST_F(MapLayouts, AMistakeInAMapIsNamed) {
    using Edit = std::function<void(MapLayout&)>;
    // Returns an edit to be run later, so the target is captured by value; a reference to the
    // parameter would dangle by then.
    const auto moveFarm = [](Vec2 to) -> Edit {
        return [to](MapLayout& map) {
            engine::findBy(map.plots, &MapLayout::Plot::building, BuildingType::EggFarm)->at = to;
        };
    };
    // Each edit breaks one rule, and the text beside it need only be part of the message. Keep
    // these in step with the wording of checkMapLayouts.
    const std::pair<Edit, const char*> cases[] = {
        {moveFarm({-14, 0}), "EggFarm is on a road"},
        {moveFarm({-18, 18}), "EggFarm is on the plot of MilkFarm"},
        {moveFarm({-45, -24}), "no road leads to EggFarm and back at level 1"},
        {[](MapLayout& map) {
             // A triangle around the origin, which puts water under the Warehouse.
             map.waters.push_back({.points = {{-3, -3}, {3, -3}, {0, 3}}});
         },
         "Warehouse is on water"},
        {[](MapLayout& map) { map.plots.pop_back(); }, "has none"},
        {[](MapLayout& map) {
             map.plots.push_back({BuildingType::CornFarm, {70, 50}});
         },
         "CornFarm must be a building"},
        {[](MapLayout& map) { map.bounds.y = 10; }, "is out of bounds"},
        {[](MapLayout& map) { map.bounds.y = 200; }, "edge of the world"},
        {[](MapLayout& map) {
             map.streets.push_back({1, {{-70, 9}, {-70, -20}}});
         },
         "ends in sight"},
        {[](MapLayout& map) { map.flora.woods.emplace_back("baobab"); }, "no model \"baobab\""}};

    // A reference to the loaded document itself, so checkMapLayouts sees each edit. The copy below
    // holds the sound state.
    MapLayout& layout = data.document<MapLayout>(MapLayout::fileOf(MapType::Map1));
    const MapLayout good = layout;
    // The layout must pass untouched, or a complaint further down might not come from its edit.
    EXPECT_NO_THROW(checkMapLayouts());
    for (const auto& [edit, complaint] : cases) {
        edit(layout);
        EXPECT_THAT(checkMapLayouts, testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(complaint)));
        // Restored after every case, so that one mistake can't hide the next.
        layout = good;
    }
}

} // namespace
} // namespace haulton
