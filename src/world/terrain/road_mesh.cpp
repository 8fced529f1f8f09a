/*
 * Builds the mesh of the streets as they look at a given level: junctions first, then the lanes
 * that show. An open stretch gets its coats, dashes and lamps once per pair of lanes, but its
 * bridges per lane, since a lane adds the side on its own right. A closed street shows as a stub
 * up to two levels early. Distances along a lane start at the junction's centre, so a stretch
 * leaves out the reach at both ends and the junction's own shape covers that gap.
 */
#include "world/terrain/map_meshes.h"

#include "engine/world3d/mesh_builder.h"

#include <algorithm>

namespace haulton {

namespace {

using engine::Vec2;
using Junction = RoadNetwork::Junction;
using Lane = RoadNetwork::Lane;

constexpr int LevelsOfNotice = 2;
constexpr int StepsPerCorner = 6;
constexpr float DashSpacing = 2.6f, DashLength = 1.2f, DashWidth = 0.16f;
constexpr float CrossingWidth = 1.3f, ShortestCrossed = 10;
constexpr float LampSpacing = 13, FurnitureOffset = 2.6f;
constexpr float BridgeStep = 0.5f, BridgeOverlap = 4;

struct Coat {
    const char* color;
    float offset, height;
};
// Half widths of 2.9, 2.14 and 2 leave rims of 0.76 pavement and 0.14 kerb beside the road, so the
// heights must put the narrower coat on top.
constexpr Coat Coats[] = {{"pavement", RoadNetwork::VergeOffset, layer::Pavement},
                          {"kerb", RoadNetwork::KerbOffset + 0.14f, layer::Kerb},
                          {"road", RoadNetwork::KerbOffset, layer::Road}};

class RoadPainter {
public:
    RoadPainter(engine::MeshBuilder& into, const MapPlan& ofMap, int atLv)
        : mesh(into), plan(ofMap), roads(ofMap.roads), lv(atLv), marking(into.color("marking")) {}

    void paint() {
        for (const Junction& junction : roads.junctions) paintJunction(junction);
        for (int lane = 0; lane < std::ssize(roads.lanes); ++lane) {
            if (!isShown(lane)) continue;
            if (!isOpen(lane)) {
                pave(lane, reachAtStart(lane), StubLength);
                continue;
            }
            addBridges(lane);
            // The opposite of an even lane is the odd one after it, so this holds for one lane of
            // a pair and the stretch is not paved twice.
            if (lane < RoadNetwork::opposite(lane)) paintStretch(lane);
        }
    }

private:
    bool isOpen(int lane) const { return roads.lanes[lane].lv <= lv; }
    bool isShown(int lane) const { return isOpen(lane) || firstStubLevel(roads, lane) <= lv; }
    float reachAtStart(int lane) const { return roads.junctions[roads.lanes[lane].from].reach; }
    Vec2 at(int lane, float along, float offset = 0) const { return roads.positionOf({lane, along}, offset); }

    void pave(int lane, float from, float to) {
        for (const Coat& coat : Coats)
            mesh.addStrip(at(lane, from), at(lane, to), 2 * coat.offset, coat.height, mesh.color(coat.color));
    }

    void paintStretch(int lane) {
        const float from = reachAtStart(lane);
        const float to = roads.lanes[lane].length - reachAtStart(RoadNetwork::opposite(lane));
        pave(lane, from, to);

        const float first = from + 1, length = to - 1 - first;
        // The count is rounded, then the dashes are spread evenly: a stretch from 4 to 30 leaves
        // 24 inside the margins, which gives 9 dashes 2.67 apart. If the count is zero or less,
        // the loop is skipped before it can divide by it.
        const int dashes = static_cast<int>(std::round(length / DashSpacing));
        for (int i = 0; i < dashes; ++i) {
            const float middle = first + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(dashes);
            mesh.addStrip(at(lane, middle - DashLength / 2), at(lane, middle + DashLength / 2), DashWidth,
                          layer::Marking, marking);
        }

        const int lamps = static_cast<int>(std::round((to - from) / LampSpacing));
        for (int i = 0; i < lamps; ++i) {
            const float along = from + (to - from) * (static_cast<float>(i) + 0.3f) / static_cast<float>(lamps);
            const Vec2 foot = at(lane, along, i % 2 ? FurnitureOffset : -FurnitureOffset);
            if (plan.town().contains(foot) && plan.distanceToWater(foot) > 3 && plan.railwayBed().distanceTo(foot) > 1)
                mesh.addModel("streetLamp", engine::placement(plane::lifted(foot)));
        }
    }

    // One side of every bridge of the stretch.
    void addBridges(int lane) {
        const auto toWater = [&](float along) { return plan.distanceToWater(at(lane, along)); };
        // Steps as far as the water is away, which cannot jump over a bank, and at least 0.5 so
        // that it gets on at the very edge.
        for (float along = 0; along < roads.lanes[lane].length; along += std::max(BridgeStep, toWater(along))) {
            const float nearBank = along;
            while (toWater(along) < 0 && along < roads.lanes[lane].length) along += BridgeStep;
            if (along == nearBank) continue;
            // Unless the lane ended first, along is now the first dry sample. Wet from 10 to 15.5
            // stops at 16, so the middle of the wet samples is 12.75 and d is 6 + 4 = 10.
            const Vec2 middle = at(lane, (nearBank + along - BridgeStep) / 2, RoadNetwork::VergeOffset);
            mesh.addModel(fmt::format("bridgeSide d={0}", std::round(along - nearBank + BridgeOverlap)),
                          engine::placement(plane::lifted(middle), plane::yawOf(roads.lanes[lane].heading)));
        }
    }

    // From one arm round to the next on its right, that far from their centre lines.
    plane::Line corner(int arm, int next, float offset) const {
        // Starts on the right of the arm, heading into the junction, and ends on the left of the
        // next, heading out, hence the two signs.
        const float reach = reachAtStart(arm);
        return plane::bend(at(arm, reach, offset), -roads.lanes[arm].heading, at(next, reach, -offset),
                           roads.lanes[next].heading, StepsPerCorner);
    }

    void paintJunction(const Junction& junction) {
        std::vector<int> arms;
        std::ranges::copy_if(junction.exits, std::back_inserter(arms), [&](int lane) { return isShown(lane); });
        if (arms.size() < 2) return;
        for (const Coat& coat : Coats) {
            plane::Line outline;
            // The last arm wraps round to the first, which closes the outline. With two arms, the
            // two corners are the two sides of the bend.
            for (std::size_t i = 0; i < arms.size(); ++i)
                std::ranges::copy(corner(arms[i], arms[(i + 1) % arms.size()], coat.offset),
                                  std::back_inserter(outline));
            mesh.addGround(outline, coat.height, mesh.color(coat.color));
        }
        if (arms.size() == 2) return paintBend(arms[0], arms[1]);
        for (const int arm : arms)
            if (isOpen(arm) && roads.lanes[arm].length >= ShortestCrossed) paintCrossing(arm);
    }

    void paintBend(int arm, int next) {
        const plane::Line line = corner(arm, next, 0);
        const float share = DashLength / 2 / reachAtStart(arm);
        const auto pointAt = [&](float t) {
            const float index = t * static_cast<float>(line.size() - 1);
            const auto before = static_cast<std::size_t>(index);
            // The point after exists as long as t stays below 1. At a reach of 4 there are 3
            // dashes, and the last ends at 0.833 + 0.075 = 0.908.
            return glm::mix(line[before], line[before + 1], glm::fract(index));
        };
        const int dashes = static_cast<int>(std::round(2 * reachAtStart(arm) / DashSpacing));
        for (int i = 0; i < dashes; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(dashes);
            mesh.addStrip(pointAt(t - share / 2), pointAt(t + share / 2), DashWidth, layer::Marking, marking);
        }
    }

    void paintCrossing(int arm) {
        const float far = reachAtStart(arm) + 0.3f;
        for (const float offset : {-1.44f, -0.72f, 0.f, 0.72f, 1.44f})
            mesh.addStrip(at(arm, far - CrossingWidth, offset), at(arm, far, offset), 0.4f, layer::Marking, marking);
    }

    engine::MeshBuilder& mesh;
    const MapPlan& plan;
    const RoadNetwork& roads;
    const int lv;
    const engine::Color marking;
};

} // namespace

// The lane is itself among the exits, so the result never exceeds its own level. A street of level
// 5 shows its stub from level 3 if another exit has level 3 or lower, but from 4 if the lowest
// there is 4.
int firstStubLevel(const RoadNetwork& roads, int lane) {
    int junctionLv = roads.lanes[lane].lv;
    for (const int exit : roads.junctions[roads.lanes[lane].from].exits)
        junctionLv = std::min(junctionLv, roads.lanes[exit].lv);
    return std::max(junctionLv, roads.lanes[lane].lv - LevelsOfNotice);
}

void addRoads(engine::MeshBuilder& mesh, const MapPlan& plan, int lv) {
    RoadPainter(mesh, plan, lv).paint();
}

} // namespace haulton
