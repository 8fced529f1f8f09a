#pragma once

#include "world/terrain/map_plan.h"

namespace engine {
class MeshBuilder;
}

// The generated meshes of a map.
namespace haulton {

// The heights of what lies flat, so that nothing flickers. Buildings and trucks stand on 0.
namespace layer {
inline constexpr float Ground = -0.036f, Tint = -0.032f, Patch = -0.03f, Shore = -0.018f, Water = -0.014f,
                       Field = -0.004f, Pavement = 0.006f, Kerb = 0.014f, Road = 0.022f, Marking = 0.03f;
} // namespace layer

// The land with its shores, fields and railway.
void addLand(engine::MeshBuilder& mesh, const MapPlan& plan);
void addWaters(engine::MeshBuilder& mesh, const MapPlan& plan);
// The roads that are open at a player level, with their markings, lamps and bridges.
void addRoads(engine::MeshBuilder& mesh, const MapPlan& plan, int lv);
// The still props of an area, and the plants on all of it that is not built on at that level.
void addScenery(engine::MeshBuilder& mesh, const MapPlan& plan, plane::Rect area, int lv);

// A street that is soon to open shows as a stub with a barrier across it.
inline constexpr float StubLength = 7;
// The first level at which that lane's stub is there; its own level or later when it has none.
int firstStubLevel(const RoadNetwork& roads, int lane);

} // namespace haulton
