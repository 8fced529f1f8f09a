#include "world/terrain/map_meshes.h"

#include "engine/world3d/mesh_builder.h"

#include <array>

namespace haulton {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec2;

constexpr float Step = 0.002f;
// Wide enough to close the gap that a step of height leaves at any slant the camera takes.
constexpr float Overlap = 0.01f;
constexpr float FurrowSpacing = 1.1f;
constexpr float SleeperSpacing = 1.1f, BallastWidth = 1.9f, Gauge = 1, GirderLength = 4;
constexpr Color White{};

plane::Line shifted(plane::Line line, Vec2 by) {
    for (Vec2& point : line) point += by;
    return line;
}

// The far bank shows as a dark band, which makes the water look sunk into the land.
void addShore(MeshBuilder& mesh, const MapPlan::Water& water) {
    mesh.addGround(plane::grown(water.outline, water.shore), layer::Shore, mesh.color("sand"));
    mesh.addGround(shifted(plane::grown(water.outline, 0.3f), Vec2(-0.22f)), layer::Shore + Step, mesh.color("bank"));
}

void addField(MeshBuilder& mesh, const MapLayout::Field& field) {
    const Color crop = mesh.color(field.color);
    mesh.addGround(plane::Rect{field.at, field.size}.corners(), layer::Field, crop.mixed(mesh.color("soil"), 0.55f));
    const Vec2 size = field.turned ? Vec2(field.size.y, field.size.x) : field.size;
    const Vec2 across = field.turned ? Vec2(1, 0) : Vec2(0, 1);
    const int rows = static_cast<int>((size.y - 0.5f) / FurrowSpacing);
    for (int row = 0; row < rows; ++row) {
        const Vec2 at = field.at + across * (FurrowSpacing * static_cast<float>(2 * row - rows + 1) / 2);
        mesh.add({.size = {size.x - 0.8f, 0.3f, 0.8f}, .top = {1, 0.6f}}, crop.mixed(White, row % 2 ? 0.1f : 0),
                 engine::placement(plane::lifted(at, layer::Field), field.turned ? 90 : 0));
    }
}

void addRailBridges(MeshBuilder& mesh, const MapPlan& plan) {
    const plane::Rect bed = plan.railwayBed();
    for (float x = -MapPlan::WorldReach; x < MapPlan::WorldReach; x += GirderLength) {
        const Vec2 back(x, bed.center.y - bed.size.y / 2), front(x, bed.center.y + bed.size.y / 2);
        if (std::min(plan.distanceToWater(back), plan.distanceToWater(front)) > GirderLength * 0.7f) continue;
        mesh.addStrip(back, front, GirderLength, layer::Field - Step, mesh.color("slate"));
        for (const Vec2 side : {back, front}) mesh.addModel("girder", engine::placement(plane::lifted(side)));
    }
}

void addRailway(MeshBuilder& mesh, const MapPlan& plan) {
    constexpr float Reach = MapPlan::WorldReach;
    const MapLayout::Railway& railway = plan.layout.railway;
    const Color sleeper = mesh.color("sleeper");
    for (int track = 0; track < railway.tracks; ++track) {
        const float z = railway.trackZ(track);
        mesh.addStrip({-Reach, z}, {Reach, z}, BallastWidth, layer::Field, mesh.color("ballast"));
        for (float x = -Reach; x < Reach; x += SleeperSpacing)
            mesh.addStrip({x, z - 0.75f}, {x, z + 0.75f}, 0.32f, layer::Field + Step, sleeper);
        for (const float rail : {z - Gauge / 2, z + Gauge / 2})
            mesh.addStrip({-Reach, rail}, {Reach, rail}, 0.15f, MapLayout::Railway::RailHeight, mesh.color("rail"));
    }
    addRailBridges(mesh, plan);
}

} // namespace

void addLand(MeshBuilder& mesh, const MapPlan& plan) {
    mesh.addGround(plane::Rect{.size = Vec2(4 * MapPlan::WorldReach)}.corners(), layer::Ground, mesh.color("grass"));
    // Each lies on the one before it.
    float height = layer::Patch;
    for (const MapLayout::Shape& patch : plan.layout.patches) {
        mesh.addGround(MapPlan::outlineOf(patch), height, mesh.color(patch.color));
        height += (layer::Shore - layer::Patch) / static_cast<float>(plan.layout.patches.size());
    }
    for (const MapPlan::Water& water : plan.waters) addShore(mesh, water);
    for (const MapLayout::Field& field : plan.layout.fields) addField(mesh, field);
    if (plan.layout.railway.tracks > 0) addRailway(mesh, plan);
}

void addWaters(MeshBuilder& mesh, const MapPlan& plan) {
    const Color shallows = mesh.color("shallows"), deep = mesh.color("water");
    for (const MapPlan::Water& water : plan.waters) {
        // A wide beach runs out into wide shallows.
        const std::pair<float, Color> bands[] = {
            {0, shallows.mixed(White, 0.7f)}, {0.18f, shallows}, {0.8f, shallows.mixed(deep, 0.55f)}, {1.6f, deep}};
        // Each band but the deepest is the ring between its outline and the next, which it runs under
        // by a hair, for the next lies a hair higher, and would leave a crack between them where the
        // view looks down on it at a slant. So every pixel of the water is drawn once: in software its
        // streaks of light are drawn afresh in every frame, and bands laid one on another would cost
        // that again for each of them.
        const auto outline = [&](float inset, float under) {
            return plane::grown(water.outline, -(inset * std::min(water.shore, inset < 0.5f ? 3.f : 5.f) + under));
        };
        float height = layer::Water;
        for (std::size_t band = 0; band + 1 < std::size(bands); ++band, height += Step) {
            const plane::Line outer = outline(bands[band].first, 0), inner = outline(bands[band + 1].first, Overlap);
            for (std::size_t i = 0; i < outer.size(); ++i) {
                const std::size_t next = (i + 1) % outer.size();
                mesh.addGround(std::array{outer[i], outer[next], inner[next], inner[i]}, height,
                               {bands[band].second, engine::Surface::Water});
            }
        }
        const auto& [deepestInset, deepestColor] = bands[std::size(bands) - 1];
        mesh.addGround(outline(deepestInset, 0), height, {deepestColor, engine::Surface::Water});
    }
}

} // namespace haulton
