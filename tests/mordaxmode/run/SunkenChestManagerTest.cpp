/*
 * Plays the life of the sunken chest in a run: it is made hidden, a kill may bring it up where the
 * victim was, and it goes down again or is taken by the shark. Kills arrive as death events, and a
 * chance in percent decides each roll. Two saved preferences decide beforehand whether the run
 * gets a chest at all, so they must be set before the manager is made.
 */
#include "mordaxmode/run/SunkenChestManager.h"
#include "core/behaviours/DelayedEvent.h"
#include "core/settings/Prefs.h"
#include "mordaxmode/RunTest.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "ui/mordaxmode/SunkenChestView.h"

namespace {

class SunkenChestManagerTest : public RunTest {
protected:
    SunkenChestManagerTest() {
        // Without this preference the manager makes no chest, so the tests need it unless they
        // check that very case.
        Prefs::SetBool(SunkenChestManager::lobbyOnboardingKey, true);
        SceneObject& banner = SceneObject::Create("chestFound");
        view = &banner.AddWith<SunkenChestView>(
            [&](SunkenChestView& made) { made.iconView = banner.AddChild("icon").Add<GlimmetUI::DelayedEvent>(); });
        // Starts inactive, so that finding it active later proves the message was shown.
        banner.SetActive(false);
    }

    // The manager with a chance of `rate` percent, set up as the run does.
    SunkenChestManager& MakeManager(float rate) {
        SunkenChestManager& made = SceneObject::Create("chests").AddWith<SunkenChestManager>([&](auto& manager) {
            manager.spawnRate = rate;
            manager.chestTemplate = Template("SunkenChest", [](SceneObject& chest) {
                // The trigger starts disabled, and the model is a child of its own, so the chest
                // can exist without being up.
                AddTrigger<BoxCollider>(chest, RunLayers::chest, Vec3{4, 4, 4}).SetEnabled(false);
                SceneObject& model = chest.AddChild("model");
                chest.AddWith<SunkenChest>([&](SunkenChest& sunken) {
                    sunken.model = model;
                    sunken.sunkenChestConfig =
                        std::make_shared<const SunkenChestConfig>(SunkenChestConfig{{{0, {"Quick", 10}}}});
                });
            });
        });
        // Init comes after the rate and the template are filled in, and the frame that follows
        // lets the new objects start.
        made.Init(*view);
        Step();
        return made;
    }

    // A pickup of that requirement dies at `at`.
    static void Kill(int32_t requirement, Vec3 at = {}) {
        SceneObject& victim = SceneObject::Create("victim");
        // Placed before the death is published, because the chest comes up at the victim's
        // position.
        victim.SetPosition(at);
        GameEvents::Publish(GameEvents::Death{victim, false, requirement});
    }

    // False both when no chest was made and when one is made but hidden. Tests that must tell
    // these apart look at spawnedChest itself.
    static bool IsUp(const SunkenChestManager& manager) {
        return manager.spawnedChest && manager.spawnedChest->model->IsActive();
    }

    // Far from where the chests come up, so none is taken until a test moves the shark.
    Player& shark = MakeShark({500, 0, 0});
    SunkenChestView* view = nullptr;
};

TEST_F(SunkenChestManagerTest, ARunHasNoChestWhileOneWaitsInTheLobbyOrBeforeTheLobbysTutorial) {
    const std::function<void()> setups[] = {
        [] { Prefs::SetString(SunkenChest::unlockKey, "638000000000000000"); },
        [] { Prefs::DeleteKey(SunkenChestManager::lobbyOnboardingKey); },
    };
    for (const auto& setUp : setups) {
        setUp();
        SunkenChestManager& manager = MakeManager(100);
        Kill(5);
        EXPECT_FALSE(manager.spawnedChest) << "no chest is even made";
        // Both preferences go back to their normal state, so the next case is blocked by its own
        // setup alone.
        Prefs::DeleteKey(SunkenChest::unlockKey);
        Prefs::SetBool(SunkenChestManager::lobbyOnboardingKey, true);
    }
}

TEST_F(SunkenChestManagerTest, OnlyKillsOfBigEnoughPickupsRollAndAFailedRollRaisesTheChance) {
    SunkenChestManager& manager = MakeManager(-1); // every roll fails
    EXPECT_FALSE(IsUp(manager)) << "made hidden";
    for (const int32_t small : {-1, 0, 1})
        Kill(small);
    EXPECT_EQ(manager.currentRate, -1) << "the shark's death, an elimination and small fry never roll";
    Kill(2);
    Kill(7);
    // Two failed rolls add 0.1 each: -1, -0.9, -0.8. The three small kills before them added
    // nothing.
    EXPECT_FLOAT_EQ(manager.currentRate, -0.8f);
    EXPECT_FALSE(IsUp(manager));
}

TEST_F(SunkenChestManagerTest, ASuccessBringsTheChestUpAtTheVictimOnceAtATime) {
    SunkenChestManager& manager = MakeManager(99); // every roll succeeds
    Kill(2, {40, 0, 10});
    ASSERT_TRUE(IsUp(manager));
    EXPECT_EQ(manager.spawnedChest->Object().Position(), Vec3(40, 0, 10));
    Kill(2, {-40, 0, 10});
    EXPECT_EQ(manager.spawnedChest->Object().Position(), Vec3(40, 0, 10)) << "already up";
    EXPECT_EQ(manager.currentRate, 99) << "a success leaves the chance alone";

    // Gone down untaken, it can come up again.
    RunFor(6.1);
    // The chest is down by now without having been taken, which leaves the manager free to bring
    // it up elsewhere.
    EXPECT_FALSE(IsUp(manager));
    Kill(3, {-40, 0, 10});
    EXPECT_EQ(manager.spawnedChest->Object().Position(), Vec3(-40, 0, 10));
}

TEST_F(SunkenChestManagerTest, OnceTakenItShowsTheFoundMessageAndNoChestComesAgain) {
    SunkenChestManager& manager = MakeManager(99);
    Kill(2, {0, 0, 0});
    RunFor(2.1);
    // Moved onto the chest only after it has been up for 2.1 seconds, then given two frames for
    // the contact to take effect.
    shark.Object().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(manager.spawned);
    EXPECT_TRUE(view->Object().IsActiveSelf()) << "the found message";
    EXPECT_FALSE(manager.spawnedChest->Object().IsActiveSelf());

    // A failed roll would raise this number and a successful one would bring the chest up. Neither
    // happens, so these kills do not roll at all.
    manager.currentRate = 5;
    Kill(4);
    Kill(4);
    EXPECT_EQ(manager.currentRate, 5);
    EXPECT_FALSE(IsUp(manager));
}

} // namespace
