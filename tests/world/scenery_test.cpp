/*
 * Tests the scenery that changes while the game runs: objects shown by rules, ambient effects that
 * take turns and props with a random clip. Each test hangs new nodes under the current map, gives
 * them the component in question and lets frames or time pass. Random choices are tested by
 * repetition, through the set of results that turn up.
 */
#include "engine/world3d/animator.h"
#include "engine/world3d/particle_system.h"
#include "world/terrain/map_vfx_controller.h"
#include "world/terrain/scenery.h"
#include "world/terrain/unlockable_object.h"
#include "world/town_test.h"

namespace haulton {
namespace {

class Scenery : public TownTest {
protected:
    static engine::Node& newNode() { return maps().currentMap()->node().addChild("prop"); }
    static engine::Node& unlockable(UnlockableObject::Rules rules) {
        return newNode().add<UnlockableObject>(rules).node();
    }
};

TEST_F(Scenery, LevelRulesShowAnObjectFromOneLevelUntilAnother) {
    const engine::Node& object = unlockable({.enableAtLv = 2, .disableAtLv = 4});
    // The first level is included and the last is not: from 2 until 4 means shown at 2 and 3.
    for (const auto& [lv, shown] : {std::pair{1, false}, {2, true}, {3, true}, {4, false}}) {
        reachLevel(lv);
        frames(2);
        EXPECT_EQ(object.isActive(), shown) << lv;
    }
}

TEST_F(Scenery, APurchaseRevealsAnObjectAfterItsDelayUnlessAnotherRuleHidesItByThen) {
    engine::Node& plain = unlockable({.map = Map1, .enableAtBuildingBought = EggFarm, .delay = 2});
    auto& animator = plain.add<engine::Animator>();
    animator.define("build", {.seconds = 5});
    plain.get<UnlockableObject>()->animator = &animator;
    // Its purchase starts the same delay of 2, but MilkFarm is bought halfway through. It stays
    // hidden only if the rules are checked again when the delay ends.
    const engine::Node& overtaken =
        unlockable({.map = Map1, .enableAtBuildingBought = EggFarm, .disableAtBuildingBought = MilkFarm, .delay = 2});
    // The purchase alone isn't enough while the level is below 9, so all the rules given must hold
    // together.
    const engine::Node& tooEarly = unlockable({.map = Map1, .enableAtBuildingBought = EggFarm, .enableAtLv = 9});
    frames(2);

    own(Map1, EggFarm);
    wait(1);
    EXPECT_FALSE(plain.isActive());
    own(Map1, MilkFarm);
    // With the wait above this makes 2.1, just past the delay that began with EggFarm.
    wait(1.1);
    EXPECT_TRUE(plain.isActive());
    EXPECT_EQ(animator.state(), "build");
    EXPECT_FALSE(overtaken.isActive());
    EXPECT_FALSE(tooEarly.isActive());
}

TEST_F(Scenery, OneAmbientEffectIsChosenForGoodAndRestsBetweenItsTurns) {
    auto& ambience = newNode().add<MapVFXController>();
    newNode().add<MapVFXController>(); // without effects, which is no fault
    for (int i = 0; i < 5; ++i)
        ambience.effects.push_back(
            &ambience.node().spawn<engine::ParticleSystem>("effect", engine::ParticleProfile{.loop = true}));

    std::set<const engine::ParticleSystem*> played;
    int turns = 0;
    bool wasPlaying = false;
    for (int step = 0; step < 100; ++step) {
        // Switched off and on halfway, the controller must go on with the effect it chose before;
        // a new choice could put a second one into played.
        if (step == 50)
            for (const bool on : {false, true}) ambience.setActive(on);
        skip(15);
        const auto playing = std::ranges::find_if(ambience.effects, &engine::ParticleSystem::isPlaying);
        const bool isPlaying = playing != ambience.effects.end();
        if (isPlaying) played.insert(*playing);
        // Counts only the change from resting to playing, so an effect that plays through several
        // steps is one turn.
        turns += isPlaying && !wasPlaying;
        wasPlaying = isPlaying;
    }
    EXPECT_EQ(played.size(), 1u);
    EXPECT_GE(turns, 4);
}

TEST_F(Scenery, PropsStartOnAnyOfTheirSevenClipsOrOnNone) {
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        auto& animator = newNode().add<engine::Animator>();
        // Defines nine clips though only "0" to "6" may start, so a choice that ran past the
        // seventh would show up as "7" or "8".
        for (int clip = 0; clip < 9; ++clip) animator.define(std::to_string(clip), {.seconds = 5});
        // The random start is off for the first prop alone, which must therefore stay without a
        // clip.
        animator.node().add<DecoAnimatiorController>(animator).useRandomTrigger = i > 0;
        animators.push_back(&animator);
    }
    frames(2);
    std::set<std::string_view> started;
    for (const engine::Animator* animator : animators) started.insert(animator->state());
    EXPECT_EQ(animators.front()->state(), "");
    // A set is sorted, so the order is fixed. The other 99 props make it very unlikely that one of
    // the seven clips never comes up.
    EXPECT_THAT(started, testing::ElementsAre("", "0", "1", "2", "3", "4", "5", "6"));
}

} // namespace
} // namespace haulton
