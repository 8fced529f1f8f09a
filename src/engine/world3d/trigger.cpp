/*
 * Finds which bodies overlap each volume on the ground and turns the change since the last run
 * into enter, stay and exit events. Bodies and volumes join rosters when created, and the pass
 * reads both rosters whenever OnTriggers fires. It builds one footprint per body and run, then
 * hands each volume the bodies that touch it. The volume compares them with those it kept from the
 * run before.
 */
#include "engine/world3d/trigger.h"

#include "engine/base/lists.h"
#include "engine/scene/engine.h"
#include "engine/world3d/roster.h"

namespace engine {
namespace {

// A turned rectangle on the ground.
struct Footprint {
    Footprint(const Bounds& box, const Node& node) {
        const Mat4 toWorld = node.worldMatrix();
        const auto flat = [](auto vector) { return Vec2(vector.x, vector.z); };
        center = flat(transformPoint(toWorld, box.center()));
        // Columns 0 and 2 of the matrix are the node's x and z axes with its scale, so a side 4
        // long at scale 1.5 gives a half side of length 3.
        halfSides = {flat(toWorld[0]) * box.size().x / 2.f, flat(toWorld[2]) * box.size().z / 2.f};
        // The half sides of an upright box are perpendicular, so their sum reaches a corner:
        // lengths 3 and 4 give a radius of 5.
        radius = glm::length(halfSides[0] + halfSides[1]);
    }

    float reachAlong(Vec2 axis) const {
        return std::abs(glm::dot(halfSides[0], axis)) + std::abs(glm::dot(halfSides[1], axis));
    }

    bool overlaps(const Footprint& other) const {
        const float reach = radius + other.radius;
        if (std::abs(other.center.x - center.x) > reach || std::abs(other.center.y - center.y) > reach) return false;
        // Two rectangles are apart only if a side direction of one of them separates them. The
        // axes need no normalizing, because both sides of the comparison scale with the axis
        // length. Edges that just touch count as overlapping.
        for (Vec2 axis : {halfSides[0], halfSides[1], other.halfSides[0], other.halfSides[1]})
            if (std::abs(glm::dot(other.center - center, axis)) > reachAlong(axis) + other.reachAlong(axis))
                return false;
        return true;
    }

    Vec2 center;
    std::array<Vec2, 2> halfSides;
    float radius;
};

} // namespace

class TriggerPass : public Object {
public:
    TriggerPass() { Engine::current().OnTriggers.subscribe(this, &TriggerPass::run); }

    static inline RunLocal<TriggerPass> Instance;

private:
    void run() {
        const auto volumes = Roster<TriggerVolume>::active();
        if (volumes.empty()) return;
        std::vector<std::pair<TriggerBody*, Footprint>> bodies;
        for (TriggerBody* body : Roster<TriggerBody>::active())
            bodies.emplace_back(body, Footprint(body->box, body->node()));

        std::vector<TriggerBody*> touching;
        for (TriggerVolume* volume : volumes) {
            touching.clear();
            if (!bodies.empty()) {
                const Footprint area(volume->box, volume->node());
                for (const auto& [body, footprint] : bodies)
                    if (area.overlaps(footprint) && body->isActiveAndEnabled()) touching.push_back(body);
            }
            // An empty list is reported too, or the last body to leave would get no exit.
            volume->report(touching);
        }
    }
};

void TriggerBody::onCreate() {
    Roster<TriggerBody>::join(*this);
}

void TriggerVolume::onCreate() {
    *TriggerPass::Instance;
    Roster<TriggerVolume>::join(*this);
}

// A body that still stands in the volume when it is switched on again is entered anew, not
// continued with OnStay.
void TriggerVolume::onEnable() {
    inside.clear();
}

// A listener may switch off the volume or a body, so both are checked before each event.
void TriggerVolume::report(const std::vector<TriggerBody*>& touching) {
    if (inside.empty() && touching.empty()) return;
    const auto before = std::exchange(inside, {touching.begin(), touching.end()});
    for (const auto& body : before)
        if (body && isActiveAndEnabled() && !contains(touching, body.get())) OnExit(*body);
    for (TriggerBody* body : touching) {
        if (!isActiveAndEnabled() || !body->isActiveAndEnabled()) continue;
        (contains(before, Handle(body)) ? OnStay : OnEnter)(*body);
    }
}

} // namespace engine
