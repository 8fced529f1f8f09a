/*
 * Checks that pooled objects are handed out and given back correctly, and that timed effects start
 * over whenever their node is switched on. Each pool test spawns a pool system with one "crate"
 * pool of a chosen size, which may or may not grow, and takes objects by that key.
 */
#include "core/effects/lifetimes.h"
#include "core/effects/motions.h"
#include "core/pool_system.h"
#include "support/engine_test.h"

namespace {

using namespace haulton;

class Pools : public EngineTest {
protected:
    void makePool(
        int amount, bool grows, std::function<void(engine::Node&)> build = [](engine::Node&) {}) {
        root().spawn<PoolSystem>("pools", PoolSystemProfile{grows}).addPool({"crate", std::move(build), amount});
    }
    static PoolObject* take() { return PoolSystem::GetObject<PoolObject>("crate"); }
};

TEST_F(Pools, HandOutTheOldestAndHoldNothingTwice) {
    makePool(2, false);
    PoolObject* fresh = PoolSystem::Instance->node().children().front()->get<PoolObject>();
    EXPECT_FALSE(fresh->inPool()) << "a new instance has never been given back";
    PoolObject *a = take(), *b = take();
    EXPECT_TRUE(a->node().isActive());
    int returns = 0;
    b->inAction = [&] { ++returns; };
    b->returnToPool();
    // The second return must do nothing: the action is counted once, and the object must not enter
    // the queue twice.
    b->returnToPool();
    PoolSystem::ReturnAllOutObjects();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(a->node().isActive());
    // b went back before a, so it comes out first. With both out again and growth off, the third
    // request gives null and a log entry.
    EXPECT_EQ(take(), b);
    EXPECT_EQ(take(), a);
    EXPECT_EQ(take(), nullptr);
    EXPECT_TRUE(log.has("Not enough obj in pool: crate"));
}

TEST_F(Pools, GrowOnDemandAndRefuseWhatTheyDoNotHold) {
    makePool(0, true);
    EXPECT_NE(take(), take());
    // A component that the object lacks gives null without an error; just the unknown key is
    // logged.
    EXPECT_EQ(PoolSystem::GetObject<AutoRotate>("crate"), nullptr);
    EXPECT_EQ(PoolSystem::GetObject<PoolObject>("barrel"), nullptr);
    EXPECT_EQ(log.errors, std::vector<std::string>{"No key found: barrel"});
}

TEST_F(Pools, TheTimerOfAnEarlierUseDoesNotEndALaterOne) {
    makePool(1, false, [](engine::Node& node) { node.add<AutoReturnToPool>(*node.get<PoolObject>(), 2); });
    PoolObject* crate = take();
    wait(1.5);
    crate->returnToPool();
    take();
    // The first use left 0.5 of its 2 seconds. A timer surviving the return would end this use
    // early, while a fresh one lasts through 1.9 and ends by 2.1.
    wait(1.9);
    EXPECT_FALSE(crate->inPool());
    wait(0.2);
    EXPECT_TRUE(crate->inPool());
}

using Effects = EngineTest;

TEST_F(Effects, BeginAfreshEachTimeTheyAreSwitchedOn) {
    engine::Node& node = root().addChild("effect");
    auto& timer = node.add<AutoDisable>(2);
    node.add<AutoScalePingPong>();
    wait(1);
    EXPECT_NEAR(node.scale.x, 0.8f, 0.01f);
    // Switching off halfway restores the scale to 1, and the timer then runs its full 2 seconds
    // again rather than the 1 that was left.
    timer.disable();
    EXPECT_EQ(node.scale.x, 1);

    node.setActive(true);
    wait(1.9);
    EXPECT_TRUE(node.isActive());
    wait(0.2);
    EXPECT_FALSE(node.isActive());
}

} // namespace
