/*
 * Finds out what a tap hits. One relay listens for taps and hands each to pick, which sends a ray
 * from the main camera through the shapes of all active selectables and prefers rank, then
 * nearness. Shapes are gathered anew whenever they are needed, so they follow moving nodes.
 * findTapPoint goes the other way, from an object to a point on the screen, and asks pick to
 * confirm it.
 */
#include "engine/world3d/selectable.h"

#include "engine/scene/engine.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"
#include "engine/world3d/roster.h"

namespace engine {
namespace {

// Tap points are tried on a grid with this many steps to either side of the centre.
constexpr int SearchSteps = 4;
// The height of the smallest control of the UI, on a screen 1080 pixels high.
constexpr float ThumbOfHeight = 76.f / 1080;

// A single subscriber for all selectables, so a tap raises at most one selection.
struct TapRelay : Object {
    TapRelay() {
        input().OnTap.subscribe(this, [](Vec2 at) {
            if (Selectable* hit = Selectable::pick(at)) Selectable::OnSelectGlobal(*hit, at);
        });
    }
};

RunLocal<TapRelay> tapRelay;

} // namespace

// The relay is touched just for its effect: taps must be listened for as soon as there is
// something to select.
void Selectable::onCreate() {
    *tapRelay;
    Roster<Selectable>::join(*this);
}

std::vector<Selectable*> Selectable::allActive() {
    return Roster<Selectable>::active();
}

std::vector<Selectable::Shape> Selectable::shapes() const {
    // An own collider replaces the models altogether, and fitsTightly then has no effect.
    if (collider) return {{*collider, node().worldMatrix()}};
    std::vector<Shape> found;
    for (const MeshRenderer* renderer : node().getAllInChildren<MeshRenderer>())
        if (renderer->isActiveAndEnabled() && !renderer->model().empty())
            found.push_back({{modelBounds(renderer->model())},
                             renderer->node().worldMatrix(),
                             fitsTightly ? &modelShapeBounds(renderer->model()) : nullptr});
    return found;
}

std::optional<float> Selectable::Shape::hit(const Ray& ray) const {
    // The outer box rules out most misses before the details are tried. A ray through a gap hits
    // the box but none of the details, and so counts as a miss.
    const auto outer = collider.hit(ray, toWorld);
    if (!outer || !details) return outer;
    std::optional<float> nearest;
    for (const Bounds& detail : *details)
        if (const auto distance = Collider{detail}.hit(ray, toWorld); distance && (!nearest || *distance < *nearest))
            nearest = distance;
    return nearest;
}

std::optional<float> Selectable::hit(const Ray& ray, Vec2 screenPoint) const {
    std::optional<float> nearest;
    for (const Shape& shape : shapes())
        if (const auto distance = shape.hit(ray); distance && (!nearest || *distance < *nearest)) nearest = distance;
    // The thumb's area is a second chance, so an exact hit keeps its true distance.
    return nearest || !thumbSized ? nearest : hitByThumb(ray, screenPoint);
}

// At the depth of its middle.
std::optional<float> Selectable::hitByThumb(const Ray& ray, Vec2 screenPoint) const {
    const auto rect = screenRect();
    if (!rect) return std::nullopt;
    const Vec2 thumb(ThumbOfHeight * static_cast<float>(screen().size.y));
    const Vec2 middle = Vec2(*rect) + Vec2(rect->z, rect->w) / 2.f;
    // The larger of the two sizes counts on each axis. On a screen 1080 high the thumb is 76, so
    // something 20 wide and 100 high is hit up to 38 to the side of its middle and 50 above or
    // below it.
    if (glm::any(glm::greaterThan(glm::abs(screenPoint - middle), glm::max(Vec2(rect->z, rect->w), thumb) / 2.f)))
        return std::nullopt;
    Bounds covered;
    for (const Shape& shape : shapes()) covered.include(shape.collider.bounds.transformed(shape.toWorld));
    // The projection onto the ray is comparable with the other distances only if the direction has
    // unit length.
    return glm::dot(covered.center() - ray.origin, ray.direction);
}

Selectable* Selectable::pick(Vec2 screenPoint) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->screenToRay(screenPoint);
    Selectable* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Selectable* candidate : allActive()) {
        const auto distance = candidate->hit(ray, screenPoint);
        if (!distance) continue;
        // Rank 1 at a distance of 50 beats rank 0 at 10. With equal rank and distance the earlier
        // candidate stays, which is the one created first.
        if (nearest &&
            (candidate->rank < nearest->rank || (candidate->rank == nearest->rank && *distance >= nearestDistance)))
            continue;
        nearest = candidate;
        nearestDistance = *distance;
    }
    return nearest;
}

std::optional<Vec4> Selectable::screenRect() const {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Bounds covered;
    for (const Shape& shape : shapes())
        for (Vec3 corner : shape.collider.bounds.corners())
            covered.include(Vec3(camera->worldToScreen(transformPoint(shape.toWorld, corner)), 0));
    // Cut to the screen, something from -50 to -10 across gets from.x = 0 and to.x = -10, and so
    // has no rectangle.
    const Vec2 from = glm::max(Vec2(covered.min), 0.f), to = glm::min(Vec2(covered.max), Vec2(screen().size));
    if (from.x >= to.x || from.y >= to.y) return std::nullopt;
    return Vec4(from, to - from);
}

std::optional<Vec2> Selectable::findTapPoint(const std::function<bool(Vec2)>& isFree) const {
    const auto rect = screenRect();
    if (!rect) return std::nullopt;
    const Vec2 half = Vec2(rect->z, rect->w) / 2.f;
    // Square rings grow outwards from the middle, which makes the first match a central one. At
    // worst all 9 x 9 points are tried.
    for (int ring = 0; ring <= SearchSteps; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                // The inside of the square was covered by the smaller rings.
                if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                // The extra half step keeps the outermost points off the edge, at 4 / 4.5 or 89%
                // of the way to it.
                const Vec2 point = Vec2(*rect) + half + half * Vec2(x, y) / (SearchSteps + 0.5f);
                // isFree goes first because pick has to try every active selectable.
                if ((!isFree || isFree(point)) && pick(point) == this) return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace engine
