/*
 * Checks how the engine's scene runs: the order of steps in a frame, routines, timed calls,
 * tweens, singletons and taps. Small components record what happens to them, as notes or a
 * counter, while the tests advance a virtual clock by frames or seconds. The expected counts are
 * chosen so that an extra, missing or repeated call changes the sum.
 */
#include "engine/base/run_local.h"
#include "engine/scene/singleton.h"
#include "engine/scene/tween.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using Scene = EngineTest;
using Notes = std::vector<std::string>;

// Holds a reference to the caller's notes, which must outlive the component: its last entries are
// written while it is being destroyed.
struct Probe : Component {
    explicit Probe(Notes& into) : notes(into) {}
    void onCreate() override { notes.push_back("create"); }
    void onEnable() override { notes.push_back("enable"); }
    void onStart() override { notes.push_back("start"); }
    void update() override { notes.push_back("update"); }
    void lateUpdate() override { notes.push_back("late"); }
    void onDisable() override { notes.push_back("disable"); }
    void onDestroy() override { notes.push_back("destroy"); }
    Notes& notes;
};

struct Counter : Component {
    void count() { ++counted; }
    Routine countTwice(double pause) {
        count();
        co_await seconds(pause);
        count();
    }
    Routine nest() {
        co_await countTwice(1);
        // Checked again as frames pass; the routine goes on once something else has raised the
        // counter to 3.
        co_await until([this] { return counted > 2; });
        counted = 100;
    }
    Routine switchSelfOff() {
        co_await nextFrame();
        // Stopping takes hold at the next co_await, not here. The count below still runs, taking
        // the test's 100 to 101, and the one after the await does not.
        setActive(false);
        count();
        co_await nextFrame();
        count();
    }
    int counted = 0;
};

TEST_F(Scene, AFrameRunsItsStepsInOrderAndDestroysLast) {
    Notes notes;
    auto& probe = root().spawn<Probe>("probe", notes);
    const Handle<Probe> handle = probe;
    probe.callAfter(0, [&] { notes.push_back("timed"); });
    probe.tween(0, [&](float) { notes.push_back("tween"); });
    world.dispatcher.post([&] { notes.push_back("queued"); });
    world.OnLayout.subscribe(&probe, [&] { notes.push_back("layout"); });
    // Subscribed for the root, because the probe is already destroyed when the commit comes.
    world.OnCommit.subscribe(&root(), [&] { notes.push_back("commit"); });
    // Only marks the node: the handle stays valid, and the probe still lives through a whole frame
    // before it goes.
    probe.node().destroy();
    EXPECT_TRUE(handle);
    frames(1);
    EXPECT_THAT(notes, ElementsAre("create", "enable", "queued", "start", "update", "timed", "tween", "late", "layout",
                                   "disable", "destroy", "commit"));
    EXPECT_FALSE(handle);
}

TEST_F(Scene, DeactivatingStopsRoutinesAndListeningButNotTimedCalls) {
    Event<int> event;
    auto& parent = root().addChild("parent");
    auto& counter = parent.spawn<Counter>("counter");
    counter.listen(event, &Counter::count);
    counter.startRoutine(counter.countTwice(1));
    counter.callAfter(1, [&] { counter.counted += 10; });
    parent.setActive(false);
    parent.setActive(true);
    event(1);
    wait(2);
    // The routine counted once before its pause and was then stopped, the event found no listener
    // even after reactivation, and the timed call added 10: 1 + 10 = 11.
    EXPECT_EQ(counter.counted, 11);
}

TEST_F(Scene, RoutinesNestAndMayStopThemselves) {
    auto& counter = root().spawn<Counter>("counter");
    const auto routine = counter.startRoutine(counter.nest());
    frames(59);
    EXPECT_EQ(counter.counted, 1);
    frames(5);
    EXPECT_EQ(counter.counted, 2);
    // Raises the counter from 2 to 3, which meets the nested routine's condition on the next
    // frame.
    counter.count();
    frames(1);
    EXPECT_EQ(counter.counted, 100);
    EXPECT_FALSE(routine);

    counter.startRoutine(counter.switchSelfOff());
    frames(5);
    EXPECT_EQ(counter.counted, 101);
}

TEST_F(Scene, ARepeatingCallReplacesItselfAndDoesNotCatchUp) {
    auto& counter = root().spawn<Counter>("counter");
    counter.callEvery(0, 1, &Counter::count);
    // Registering the same method again replaces the first call. In 2.5 seconds it runs at 0, 1
    // and 2, giving 3; two calls side by side would give 6.
    counter.callEvery(0, 1, &Counter::count);
    wait(2.5);
    EXPECT_EQ(counter.counted, 3);
    // A single step of 60 seconds adds one call, not sixty.
    world.step(60);
    frames(1);
    EXPECT_EQ(counter.counted, 4);
    counter.cancelCall(&Counter::count);
    wait(2);
    EXPECT_EQ(counter.counted, 4);
}

TEST_F(Scene, TweensEndWithTheirTargetAndPunchesLeaveNoTrace) {
    auto& owner = root().spawn<Counter>("owner");
    auto& moved = root().addChild("moved");
    auto& lost = root().addChild("lost");
    tweenMove(owner, moved, {4, 0, 0}, 1).ease(Ease::Linear).onComplete([&] { owner.count(); });
    tweenMove(owner, lost, {4, 0, 0}, 1).onComplete([&] { owner.count(); });
    punchScale(owner, moved, Vec3(0.3f), 0.4f);
    frames(5);
    // Starts while the first punch is still under way. The scale must return to 1, not to the
    // swollen value found at this moment.
    punchScale(owner, moved, Vec3(0.3f), 0.4f);
    // Ends the tween on this node without its onComplete, so the owner counts just the one that
    // finished.
    lost.destroy();
    frames(25);
    EXPECT_NEAR(moved.position.x, 2, 1e-4);
    frames(30);
    EXPECT_EQ(moved.position.x, 4);
    EXPECT_NEAR(moved.scale.x, 1, 1e-5);
    EXPECT_EQ(owner.counted, 1);
}

struct Only : Singleton<Only> {
    static inline RunLocal<int> Shared;
};

TEST(Run, ASecondSingletonGoesAndNothingOutlivesTheRun) {
    LogCapture log;
    VirtualClock clock{{}};
    DataFolder data{""};
    for (int run = 0; run < 2; ++run) {
        Engine world({.clock = clock, .data = data});
        EXPECT_EQ(Only::Instance, nullptr);
        // Returns the value before the increment, so 0 in the second run as well shows that the
        // variable began afresh with the new engine.
        EXPECT_EQ((*Only::Shared)++, 0);
        const auto& first = world.root().spawn<Only>("first");
        // Held by handle, since the surplus singleton is deleted during the step below and a
        // reference would dangle.
        const Handle<Only> second = world.root().spawn<Only>("second");
        world.step();
        EXPECT_EQ(Only::Instance, &first);
        EXPECT_FALSE(second);
    }
    EXPECT_EQ(log.count("Violated Singleton: second. Delete now."), 2);
}

TEST_F(Scene, OnlyAShortUnclaimedTouchIsATap) {
    int taps = 0;
    world.input.OnTap.subscribe(&root(), [&] { ++taps; });
    const auto touch = [&](Vec2 via) {
        world.input.press(0, {100, 100});
        world.input.move(0, via);
        // Every touch ends where it began, so for the one that strays 100 pixels it is the way
        // travelled, not the end point, that rules out a tap.
        world.input.release(0, {100, 100});
        frames(3);
    };
    touch({103, 100});
    EXPECT_EQ(taps, 1);
    touch({200, 100});
    world.OnInput.subscribe(&root(), [&] {
        for (Pointer& pointer : world.input.pointers) pointer.claimed = true;
    });
    touch({100, 100});
    EXPECT_EQ(taps, 1);
}

} // namespace
