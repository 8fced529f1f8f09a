/*
 * Adds the still props and the plants of one area to a mesh. The constructor gathers what lies
 * near the area and takes up room at this level: plots, fields, the railway bed, tracks and roads.
 * Props must be placed before planting, because their boxes join that list and keep plants away.
 * Planting then goes through the area cell by cell with random draws seeded by the cell, so the
 * same map and level give the same plants again.
 */
#include "world/terrain/map_meshes.h"

#include "engine/base/random.h"
#include "engine/world3d/mesh_builder.h"
#include "engine/world3d/models.h"

#include <algorithm>
#include <map>

namespace haulton {

namespace {

using engine::Random;
using engine::Vec2;

// At most one plant grows in a cell.
constexpr float CellSize = 10.f / 3;
constexpr float RoomForTree = 1, RoomForSmall = 0.5f;
// Nothing further away than this matters to a plant.
constexpr float Nearby = 4;
constexpr float WoodSize = 24, TintSpacing = 20;

// The salt must stay within 0 to 7 to keep the seeds of neighbouring cells apart: cell (1, 2) with
// salt 2 gives 4101 * 8 + 2 = 32810, and the seeds of cell (1, 3) start at 32816.
Random randomAt(Vec2 cell, int salt) {
    const glm::i64vec2 whole(glm::round(cell));
    return Random((whole.x * 4099 + whole.y) * 8 + salt);
}

// Rolls gently between 0 and 1.
float rolling(Vec2 point) {
    const Vec2 cell = glm::floor(point), t = glm::smoothstep(0.f, 1.f, point - cell);
    const auto height = [&](float x, float z) { return randomAt(cell + Vec2(x, z), 1).value(); };
    return glm::mix(glm::mix(height(0, 0), height(1, 0), t.x), glm::mix(height(0, 1), height(1, 1), t.x), t.y);
}

template <class Visit> void forEachCell(plane::Rect area, float size, Visit visit) {
    const glm::ivec2 first(glm::round((area.center - area.size / 2.f) / size));
    const glm::ivec2 end(glm::round((area.center + area.size / 2.f) / size));
    for (int z = first.y; z < end.y; ++z)
        for (int x = first.x; x < end.x; ++x) visit(Vec2(x, z));
}

// Plants one area. A cell's draws depend on its place alone, so a tree stays until it is built on.
class Gardener {
public:
    Gardener(engine::MeshBuilder& into, const MapPlan& ofMap, plane::Rect ofArea, int lv)
        : mesh(into), plan(ofMap), area(ofArea) {
        // Plots open at this level keep plants off, while locked ones raise the chance of trees.
        for (const MapPlan::Site& site : plan.sites) note(site.lv <= lv ? taken : groves, site.area);
        for (const MapLayout::Field& field : plan.layout.fields) note(taken, {field.at, field.size});
        note(taken, plan.railwayBed());
        for (const MapLayout::Shape& patch : plan.layout.patches)
            if (patch.width > 0) noteTrack(MapPlan::outlineOf(patch));
        noteRoads(lv);
    }

    void placeProps(int lv) {
        for (const MapLayout::Prop& prop : plan.layout.props) {
            if (!prop.isThereAt(lv)) continue;
            for (const Vec2 at : prop.at) {
                const engine::Mat4 place = engine::placement(plane::lifted(at, layer::Field), prop.yaw, prop.scale);
                const engine::Bounds box = engine::modelBounds(prop.model).transformed(place);
                // Noted even if another area draws the prop or it has a node of its own, as its
                // box may still reach the plants here.
                note(taken, {{box.center().x, box.center().z}, {box.size().x, box.size().z}});
                // Half open: with a centre of 10 and a size of 20, a prop at 0 is inside and one
                // at 20 is not, so two neighbouring areas do not both draw it.
                const Vec2 inArea = glm::floor((at - area.center) / area.size + 0.5f);
                if (prop.isStill() && inArea == Vec2(0)) mesh.addModel(prop.model, place);
            }
        }
    }

    void plant() {
        forEachCell(area, TintSpacing, [&](Vec2 cell) { tintGround(cell); });
        forEachCell(area, CellSize, [&](Vec2 cell) { plantCell(cell); });
    }

private:
    void note(std::vector<plane::Rect>& list, plane::Rect rect) const {
        if (rect.overlaps(area.grown(Nearby))) list.push_back(rect);
    }

    void noteTrack(plane::Line outline) {
        // Half the diagonal reaches the area's corners, so this may keep a track too many but does
        // not miss one.
        if (plane::signedDistance(outline, area.center) < glm::length(area.size) / 2 + Nearby)
            tracks.push_back(std::move(outline));
    }

    void noteRoads(int lv) {
        const RoadNetwork& network = plan.roads;
        for (int index = 0; index < std::ssize(network.lanes); ++index) {
            const RoadNetwork::Lane& lane = network.lanes[index];
            if (lane.lv > lv && firstStubLevel(network, index) > lv) continue;
            const Vec2 from = network.startOf(lane);
            // A stub starts at its own end of the street, so both lanes of a pair have to be
            // looked at.
            const Vec2 to = lane.lv > lv ? from + lane.heading * StubLength : network.endOf(lane);
            if (area.grown(Nearby).distanceTo(from, to) < Nearby) roads.emplace_back(from, to);
        }
    }

    float roomAt(Vec2 point) const {
        float room = Nearby;
        for (const plane::Rect& rect : taken) room = std::min(room, rect.distanceTo(point));
        // Measured from 0.2 beyond the verge: a point 5 from the centre line has 1.9 left, and on
        // the road itself the room is negative.
        for (const auto& [from, to] : roads)
            room = std::min(room, plane::distanceToSegment(point, from, to) - RoadNetwork::VergeOffset - 0.2f);
        return room;
    }

    // Soft blotches keep the open land from looking like a table top.
    void tintGround(Vec2 cell) {
        Random random = randomAt(cell, 2);
        const bool light = random.value() < 0.5f;
        const Vec2 center = (cell + Vec2{random.value(), random.value()}) * TintSpacing;
        const float size = random.range(5.f, 12.f);
        plane::Line outline;
        for (int corner = 0; corner < 6; ++corner) {
            const float angle = glm::radians(60.f * static_cast<float>(corner));
            outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * (size * random.range(0.55f, 1.25f)));
        }
        mesh.addGround(plane::smoothed(outline, true), light ? layer::Tint : (layer::Tint + layer::Ground) / 2,
                       mesh.color(light ? "grassLight" : "grassDark"));
    }

    void plantCell(Vec2 cell) {
        const MapLayout::Flora& flora = plan.layout.flora;
        Random random = randomAt(cell, 0);
        // Keeps to the middle 80% of the cell, so plants in neighbouring cells stand at least 0.67
        // apart. The braces fix the order of the two draws, which parentheses would leave open.
        const auto somewhere = [&] { return (cell + 0.1f + 0.8f * Vec2{random.value(), random.value()}) * CellSize; };
        // The gaps between plots are narrow, and take a few tries to hit.
        Vec2 at = somewhere();
        // All three spare places are drawn even if the first will do, so the draws that follow
        // stay the same whatever is built nearby.
        for (const Vec2 other : {somewhere(), somewhere(), somewhere()})
            if (const float room = roomAt(at); room < RoomForTree && roomAt(other) > room) at = other;
        const float room = roomAt(at), luck = random.value();
        if (room < RoomForSmall) return;

        const bool inGrove = std::ranges::any_of(groves, [&](const plane::Rect& plot) { return plot.contains(at); });
        const float wildness = std::min(1.f, plan.town().grown(-10).distanceTo(at) / 20);
        const bool wooded = rolling(at / WoodSize) < flora.cover * (0.7f + 0.3f * wildness);
        const bool inGarden = room < 2.5f && wildness == 0;
        const float treeChance = wooded ? 0.72f : inGrove || inGarden ? 0.25f + flora.cover / 2 : 0.07f;
        // One draw settles both questions. On open land, luck below 0.07 means a tree, up to 0.29
        // a small plant, and above that nothing; where a tree lacks the room, a small plant takes
        // its place.
        const bool isTree = luck < treeChance && room >= RoomForTree;
        if (luck > treeChance + 0.22f) return;

        const std::vector<std::string>* kinds = !isTree ? &flora.small : wooded ? &flora.woods : &flora.meadow;
        for (const MapPlan::Water& water : plan.waters) {
            const float inland = plane::signedDistance(water.outline, at);
            // With a shore of 2, nothing grows within 1.2 of the water, and shore plants replace
            // the other kinds up to 3.
            if (inland < std::max(0.5f, water.shore * 0.6f)) return;
            if (inland < water.shore + 1) kinds = &flora.shore;
        }
        for (const plane::Line& track : tracks)
            if (plane::signedDistance(track, at) < RoomForSmall) return;
        if (kinds->empty()) return;
        const std::string& model = random.pick(*kinds);
        const float yaw = random.range(0.f, 360.f), scale = random.range(0.85f, wooded && room > 2 ? 1.45f : 1.15f);
        mesh.addCopy(specimenOf(model), engine::placement(plane::lifted(at, layer::Shore), yaw, scale));
    }

    // A model is built once and then copied for the plants of its kind. The key is a view, so the
    // name has to outlive the map; the names come from the plan's flora.
    const engine::MeshData& specimenOf(std::string_view model) {
        const auto [kept, isNew] = specimens.try_emplace(model, mesh.overrides);
        if (isNew) kept->second.addModel(model);
        return kept->second.mesh;
    }

    engine::MeshBuilder& mesh;
    const MapPlan& plan;
    const plane::Rect area;
    // Groves are the plots that are still locked.
    std::vector<plane::Rect> taken, groves;
    std::vector<std::pair<Vec2, Vec2>> roads;
    std::vector<plane::Line> tracks;
    std::map<std::string_view, engine::MeshBuilder> specimens;
};

} // namespace

// The order of the two calls matters: planting first would put plants inside the props.
void addScenery(engine::MeshBuilder& mesh, const MapPlan& plan, plane::Rect area, int lv) {
    Gardener gardener(mesh, plan, area, lv);
    gardener.placeProps(lv);
    gardener.plant();
}

} // namespace haulton
