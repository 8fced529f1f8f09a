/*
 * Builds the nodes of a map that move or come and go: animated or unlockable props, barriers on
 * road stubs and loading bays at the stops of sites. Each gets an outer node that fixes its place
 * and yaw. Props carry their model on a child, so that a motion can overwrite the child's position
 * and rotation without losing the place. What appears or goes is left to the unlock components,
 * which receive their rules here.
 */
#include "world/terrain/props.h"

#include "engine/scene/ease.h"
#include "engine/world3d/animator.h"
#include "world/terrain/map_meshes.h"
#include "world/terrain/scenery.h"
#include "world/terrain/unlockable_object.h"

namespace haulton {

namespace {

using engine::MeshRenderer;
using engine::Node;
using engine::Shadow;
using engine::Vec2;
using Pose = std::function<void(float)>;

constexpr float RevealDelay = 0.8f, RevealSeconds = 0.35f;
constexpr float CircleRadius = 9;

Node& place(Node& parent, std::string name, Vec2 at, float yaw) {
    Node& node = parent.addChild(std::move(name));
    node.position = plane::lifted(at);
    node.rotation = engine::eulerRotation({0, yaw, 0});
    return node;
}

float wave(float cycles) {
    return std::sin(cycles * glm::two_pi<float>());
}

// Keeps each piece's rest rotation and turns from that, so the pose depends on t alone and no
// error adds up. The list is copied into the pose, which outlives this call.
Pose spinning(MeshRenderer& body) {
    std::vector<std::pair<Node*, engine::Quat>> pieces;
    for (Node* piece : body.detachLoosePieces()) {
        piece->get<MeshRenderer>()->shadow = Shadow::None;
        pieces.emplace_back(piece, piece->rotation);
    }
    return [pieces](float t) {
        for (const auto& [piece, rest] : pieces) piece->rotation = rest * engine::eulerRotation({0, 0, -360 * t});
    };
}

// One round of a motion, and how many seconds it takes.
std::pair<Pose, float> roundOf(PropMotion motion, MeshRenderer& renderer) {
    if (motion == PropMotion::Spin) return {spinning(renderer), 7};
    Node& body = renderer.node();
    renderer.shadow = motion == PropMotion::Graze ? Shadow::Blob : Shadow::None;
    // Whole numbers of cycles make the pose at t = 1 equal the one at 0, so that the clip repeats
    // without a jump.
    const Pose bob = [&body](float t) {
        body.rotation = engine::eulerRotation({2 * wave(2 * t), 5 * wave(t), 4 * wave(3 * t)});
    };
    const Pose graze = [&body](float t) {
        body.position.z = 0.5f * wave(t);
        // The negative half of the wave is cut off, which leaves five nods a round with the head
        // level in between.
        body.rotation = engine::eulerRotation({8 * std::max(0.f, wave(5 * t)), 35 * wave(t + 0.2f), 0});
    };
    // Starts at (-9, 0, 0) facing +z; a quarter round later it is at (0, 0, 9) with a yaw of 90,
    // so the model faces the way it moves.
    const Pose circle = [&body](float t) {
        body.position = engine::Vec3(-wave(t + 0.25f), 0, wave(t)) * CircleRadius;
        body.rotation = engine::eulerRotation({0, 360 * t, 0});
    };
    if (motion == PropMotion::Bob) return {bob, 10};
    if (motion == PropMotion::Graze) return {graze, 18};
    return {circle, 30};
}

// The numbered clips differ in tempo.
void animate(MeshRenderer& body, PropMotion motion) {
    const auto [pose, seconds] = roundOf(motion, body);
    auto& animator = body.node().add<engine::Animator>();
    const auto& starter = body.node().add<DecoAnimatiorController>(animator);
    // The range comes from the starter, with triggerMax left out. Clip 2 of a bob takes 10 * 0.94
    // = 9.4 seconds, and naming itself as next makes it repeat.
    for (int clip = starter.triggerMin; clip < starter.triggerMax; ++clip) {
        const std::string name = std::to_string(clip);
        animator.define(name,
                        {.seconds = seconds * (0.8f + 0.07f * static_cast<float>(clip)), .pose = pose, .next = name});
    }
}

void popUp(UnlockableObject& object, Node& body) {
    object.go_root = &body;
    // This animator is on the outer node because the body may already have one for its motion. The
    // motions leave the scale alone, so both can run together.
    object.animator = &object.node().add<engine::Animator>();
    // The full scale is copied here, so it must be set before popUp is called. The growth slows
    // towards the end: 0.75 of it is there at half time.
    object.animator->define("build", {.seconds = RevealSeconds, .pose = [&body, full = body.scale](float t) {
                                          body.scale = full * t * (2 - t);
                                      }});
    object.vfx_appearanceChange = &object.node().add<engine::ParticleSystem>(
        engine::ParticleProfile{.count = 8, .lifetime = 0.7f, .startSize = 0.6f, .endSize = 1.2f});
}

void addProp(Node& parent, MapType map, const MapLayout::Prop& prop, Vec2 at) {
    Node& node = place(parent, prop.model, at, prop.yaw);
    auto& body = node.spawn<MeshRenderer>("body", prop.model);
    body.node().scale = engine::Vec3(prop.scale);
    if (prop.motion != PropMotion::None) animate(body, prop.motion);
    // Without a building to wait for or a level to go at, the prop simply stays.
    if (prop.with == BuildingType::None && prop.until == 0) return;
    const UnlockableObject::Rules rules{
        .map = map, .enableAtBuildingBought = prop.with, .disableAtLv = prop.until, .delay = RevealDelay};
    auto& unlockable = node.add<UnlockableObject>(rules);
    if (prop.with != BuildingType::None) popUp(unlockable, body.node());
}

void addRoadBlocks(Node& parent, const RoadNetwork& roads) {
    for (int index = 0; index < std::ssize(roads.lanes); ++index) {
        const RoadNetwork::Lane& lane = roads.lanes[index];
        const int firstLv = firstStubLevel(roads, index);
        // A lane whose stub would not show before the lane itself opens gets no barrier. With a
        // stub from level 4 and a lane from 6, the barrier comes at 4 and goes at 6.
        if (firstLv >= lane.lv) continue;
        // The barrier faces back towards the junction where the lane starts.
        Node& node = place(parent, "roadBlock", roads.positionOf({index, StubLength}, 0), plane::yawOf(-lane.heading));
        node.add<MeshRenderer>("roadBlock");
        node.add<RoadBlock>(UnlockableObject::Rules{.enableAtLv = firstLv, .disableAtLv = lane.lv});
    }
}

// Reads site.stop, so the site must have a journey. The owner is passed as the map, which is
// Common for a shared building.
void addLoadingBay(Node& parent, const RoadNetwork& roads, const MapPlan::Site& site) {
    const float yaw = plane::yawOf(roads.lanes[site.stop.lane].heading);
    Node& node = place(parent, "loadingBay", roads.positionOf(site.stop), yaw);
    node.add<MeshRenderer>("loadingBay", Shadow::None);
    node.add<Road>(
        UnlockableObject::Rules{.map = site.owner, .enableAtBuildingBought = site.plot.building, .delay = RevealDelay});
}

} // namespace

void addLivingProps(Node& parent, MapType map, const MapPlan& plan) {
    // Still props are skipped, as addScenery puts them into a mesh. One row of the layout makes a
    // node for each of its positions.
    for (const MapLayout::Prop& prop : plan.layout.props)
        if (!prop.isStill())
            for (const Vec2 at : prop.at) addProp(parent, map, prop, at);
    addRoadBlocks(parent, plan.roads);
    for (const MapPlan::Site& site : plan.sites)
        if (site.journey) addLoadingBay(parent, plan.roads, site);
}

} // namespace haulton
