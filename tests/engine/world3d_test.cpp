/*
 * Tests the 3D side of the engine: picking by tap, triggers, splines, animation and particles.
 * Scenes are laid out with simple numbers, and the results are checked through screen points,
 * event strings and distances. Moved bodies and taps take effect when frames run, so the helpers
 * advance the world before they return what happened.
 */
#include "engine/world3d/animator.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/particle_system.h"
#include "engine/world3d/selectable.h"
#include "engine/world3d/spline.h"
#include "engine/world3d/stage.h"
#include "engine/world3d/trigger.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

class World3d : public EngineTest {
protected:
    World3d() { camera.node().rotation = eulerRotation(Camera::TownAngles); }

    // The default box is 4 high around a centre at height 2, so it stands on the ground at the
    // node's position.
    Selectable& tower(const std::string& name, Vec3 at, Collider collider = Collider::box({0, 2, 0}, {2, 4, 2})) {
        auto& selectable = root().spawn<Selectable>(name, name, collider);
        selectable.node().position = at;
        return selectable;
    }

    std::string tapAt(Vec2 point) {
        std::string selected;
        // Ends the subscription when the function returns; the handler refers to a local string
        // and must not outlive it.
        Lifetime listening;
        // Names are appended, so a tap that selected two things would show both.
        Selectable::OnSelectGlobal.subscribe(&listening, [&](Selectable& hit, Vec2) { selected += hit.name; });
        world.input.press(0, point);
        world.input.release(0, point);
        frames(3);
        return selected;
    }

    // A stage's camera is older than the main one, and must not be taken for it.
    Stage& stage = root().spawn<Stage>("stage");
    Camera& camera = root().spawn<Camera>("camera");
};

TEST_F(World3d, ScreenAndGroundPointsMapOntoEachOther) {
    EXPECT_EQ(Camera::main(), &camera);
    const Vec2 front = camera.worldToScreen({0, 0, 5});
    EXPECT_TRUE(front.x < 640 && front.y > 360) << "fronts face the lower left";

    // An offset viewport of another shape makes the round trip fail if either direction leaves it
    // out.
    stage.camera().viewport = Vec4(100, 50, 400, 300);
    for (const Camera* lens : {&camera, &stage.camera()}) {
        // Height 0, because screenToGround can give back only points on the ground.
        const Vec3 point(1.5f, 0, -2);
        EXPECT_LT(glm::distance(lens->screenToGround(lens->worldToScreen(point)).value(), point), 1e-3f);
    }
}

TEST_F(World3d, ATapSelectsTheNearestActiveThingUnderIt) {
    auto& far = tower("far", {0, 0, 0});
    auto& near = tower("near", {2, 0, 2});
    tower("pole", {10, 0, -10}, Collider::capsule({0, 2, 0}, 1, 4));
    const Vec2 both = camera.worldToScreen({0, 1, 0});

    EXPECT_EQ(tapAt(both), "near");
    // The point offered has to avoid the nearer tower, which covers part of this one.
    EXPECT_EQ(tapAt(far.findTapPoint().value()), "far");
    // The filter turns down every candidate, and the result is then empty rather than a point that
    // was refused.
    EXPECT_FALSE(far.findTapPoint([](Vec2) { return false; }));
    // The capsule's radius is 1: 0.9 to the side still hits, and 1.1 misses.
    EXPECT_EQ(tapAt(camera.worldToScreen(Vec3(10, 2, -10) + camera.right() * 0.9f)), "pole");
    EXPECT_EQ(tapAt(camera.worldToScreen(Vec3(10, 2, -10) + camera.right() * 1.1f)), "");
    near.setActive(false);
    EXPECT_EQ(tapAt(both), "far");
    far.node().position.x = 200;
    EXPECT_FALSE(far.screenRect());
}

TEST_F(World3d, WithoutAColliderTheShownModelIsHit) {
    auto& body = root().spawn<Selectable>("plot", "plot").node().spawn<MeshRenderer>("body", "crate s=3");
    EXPECT_EQ(tapAt(camera.worldToScreen({0, 2.9f, 0})), "plot");
    body.setActive(false);
    EXPECT_EQ(tapAt(camera.worldToScreen({0, 2.9f, 0})), "");
}

// Turned by 45 degrees, the box lies along the diagonal where x equals z, reaching 5 units each
// way. The place (3, 0, 3) is 4.24 along it and inside; (5, 0, 5) is 7.07 along and outside. The
// place (3, 0, -3) lies 4.24 to the side, yet within the box's axis-aligned bounds, so a test of
// the bounds alone would wrongly enter.
TEST_F(World3d, ATriggerFollowsBodiesInAndOutOfItsTurnedBox) {
    auto& lane = root().spawn<TriggerVolume>("lane", Vec3(0), Vec3(1, 1, 10));
    lane.node().rotation = eulerRotation({0, 45, 0});
    auto& body = root().spawn<TriggerBody>("body", Vec3(0), Vec3(1));
    std::string events;
    lane.OnEnter.subscribe(&lane, [&] { events += "enter"; });
    lane.OnStay.subscribe(&lane, [&] { events += "stay"; });
    lane.OnExit.subscribe(&lane, [&] { events += "exit"; });
    const auto eventsAt = [&](Vec3 place) {
        body.node().position = place;
        frames(1);
        // Hands over the events of this frame and empties the string for the next.
        return std::exchange(events, "");
    };

    EXPECT_EQ(eventsAt({3, 0, -3}), "");
    EXPECT_EQ(eventsAt({3, 0, 3}), "enter");
    EXPECT_EQ(eventsAt({0, 0, 0}), "stay");
    EXPECT_EQ(eventsAt({5, 0, 5}), "exit");
    EXPECT_EQ(eventsAt({0, 0, 0}), "enter");
    lane.setActive(false);
    // Switching the lane off forgets who was inside, so the body enters anew without having moved.
    lane.setActive(true);
    EXPECT_EQ(eventsAt({0, 0, 0}), "enter");
    body.setActive(false);
    EXPECT_EQ(eventsAt({0, 0, 0}), "exit");
}

TEST(Spline, RoundsItsCornersAndIsTravelledAtAnEvenPace) {
    // The repeated corner makes a segment of length zero, which must neither add to the length nor
    // upset the directions.
    const std::vector<Vec3> corners{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    EXPECT_FLOAT_EQ(Spline(corners).length(), 20);

    const Spline path(corners, 2);
    // Rounding takes 2 units from both legs, leaving 16, and a curve of about 3.25 replaces the 4
    // removed.
    EXPECT_NEAR(path.length(), 19.25f, 0.05f);
    // Distances before the start or past the end are held at the end points.
    EXPECT_EQ(path.positionAt(-1), corners.front());
    EXPECT_EQ(path.positionAt(99), corners.back());
    for (float distance = 0; distance < 19; distance += 0.1f) {
        const Vec3 step = path.positionAt(distance + 0.1f) - path.positionAt(distance);
        // Steps of equal distance must cover equal ground in the bend too, where a plain curve
        // parameter would speed up and slow down.
        EXPECT_NEAR(glm::length(step), 0.1f, 1e-3f) << distance;
        EXPECT_GT(glm::dot(glm::normalize(step), path.tangentAt(distance)), 0.98f) << distance;
    }
    EXPECT_EQ(Spline({Vec3(1)}).positionAt(3), Vec3(1));
}

TEST_F(World3d, AnAnimatorSkipsNoCueInALongFrame) {
    auto& animator = root().spawn<Animator>("box");
    Names cues;
    float progress = -1;
    animator.define("idle", {.seconds = 1, .next = "idle"});
    animator.define("open", {2,
                             [&](float t) { progress = t; },
                             {{0.5f, [&] { cues.push_back("lid"); }}, {2, [&] { cues.push_back("done"); }}},
                             "idle"});

    animator.setTrigger("open");
    wait(0.25);
    // A quarter of a second into a state of 2 seconds is 0.125; the progress runs from 0 to 1, not
    // in seconds.
    EXPECT_NEAR(progress, 0.125f, 0.01f);
    EXPECT_TRUE(cues.empty());
    // One step jumps over both cues and the end of the state. Both must still run, in order, and
    // the progress must finish at exactly 1.
    world.step(10);
    EXPECT_EQ(cues, (Names{"lid", "done"}));
    EXPECT_EQ(progress, 1);
    wait(3);
    EXPECT_EQ(animator.state(), "idle");
}

TEST_F(World3d, ParticlesLiveOutTheirTimeAfterAStop) {
    auto& smoke = root().spawn<ParticleSystem>("smoke", ParticleProfile{.count = 10, .lifetime = 1, .loop = true});
    EXPECT_TRUE(smoke.particles().empty());
    smoke.play();
    // Ten particles living 1 second are born 0.1 seconds apart. The odd 0.05 keeps the counts away
    // from the moment of a birth or death.
    wait(5.05);
    EXPECT_EQ(smoke.particles().size(), 10);
    smoke.stop();
    wait(0.5);
    // After the stop no new ones come, and half a second later the older half has died.
    EXPECT_EQ(smoke.particles().size(), 5);
    wait(0.5);
    EXPECT_TRUE(smoke.particles().empty());
}

} // namespace
