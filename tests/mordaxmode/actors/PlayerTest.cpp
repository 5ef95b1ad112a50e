/*
 * Drives a shark through published scores, joystick callbacks and direct calls, then steps frames
 * and reads back its state, its bars, its sounds and the events it published. The four suite names
 * are aliases of one fixture, so they share its setup and differ in name only. The expected
 * numbers come from the fixture's level rows: sizes 2, 3 and 4, reached at totals of 0, 100 and
 * 300 points, with base speeds of 20 and 24 for the first two. Score feeds both growth and the
 * action points that pay for a dash, so one event can change several things at once.
 */
#include "SharkFixture.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "platform/widgets/TextWidget.h"

#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/BarView.h"
#include <cmath>

namespace {

using PlayerGrowth = SharkFixture;
using PlayerHealth = SharkFixture;
using PlayerMovement = SharkFixture;
using PlayerEating = SharkFixture;

TEST_F(PlayerGrowth, OneLargeScoreClimbsSeveralRowsWithOneLevelUp) {
    Player& shark = MakeShark();
    // 350 points pass the requirements of 100 and 300 together, so the shark goes from level 0 to
    // 2 and reports a single change from size 2 to 4.
    GameEvents::Publish(GameEvents::ScoreUpdate{350});

    EXPECT_EQ(shark.GetLevel(), 2);
    // ASSERT rather than EXPECT, because the lines below index the list and must not run if it is
    // empty.
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_FLOAT_EQ(levelUps[0].oldSize, 2);
    EXPECT_FLOAT_EQ(levelUps[0].newSize, 4);
    EXPECT_FALSE(levelUps[0].fromBoost);
    // The text counts from one while GetLevel counts from zero.
    EXPECT_EQ(shark.levelText->text, "3");
    EXPECT_EQ(shark.actionPoints->points.Value(), 350);
    // The skin grows towards its new size over several frames, so its scale is read only after a
    // wait.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(shark.SkinRefs()->Object().LocalScale().x, 4);
}

TEST_F(PlayerGrowth, QuickLevelUpsReportTheRowsSizesNotTheScaleHalfWayThroughAChange) {
    Player& shark = MakeShark();
    shark.Grow(100, false);
    Step(3); // The skin is part way from 2 to 3.
    shark.Grow(200, true);

    ASSERT_EQ(levelUps.size(), 2u);
    // The old size is 3, the size of the row just left, although the skin is still somewhere
    // between 2 and 3 when the second change arrives.
    EXPECT_FLOAT_EQ(levelUps[1].oldSize, 3);
    EXPECT_FLOAT_EQ(levelUps[1].newSize, 4);
    EXPECT_TRUE(levelUps[1].fromBoost);
}

TEST_F(PlayerGrowth, TheGrowthBarShowsTheWholeTotalOverTheNextRowsRequirement) {
    Player& shark = MakeShark();
    struct Case {
        int32_t total;
        float fill;
    };
    // 150 of the next row's 300; at the last row, the total over its own requirement.
    for (const Case& c : {Case{150, 0.5f}, Case{300, 1.0f}}) {
        // Grow takes an amount to add, so each case passes the difference: 150 first, then 150
        // more to reach 300.
        shark.Grow(c.total - shark.growthPoints, false);
        // Adding 0 leaves the total alone, so the fill is still judged against c.total.
        shark.Grow(0, false);
        RunFor(4);
        EXPECT_NEAR(shark.expBarView->ProgressFill(), c.fill, 1e-4) << c.total;
    }
}

TEST_F(PlayerHealth, HealsCountWholeEvenPastFullButOnlyWhileBelowIt) {
    Player& shark = MakeShark();
    // Health runs 100, 95, 115. The second heal is refused because 115 is not below full. Damage
    // of 20 brings it to 95, and the heal sent over the bus makes it 105.
    shark.ApplyDamage(5);
    shark.ApplyHeal(20);
    EXPECT_EQ(shark.currentHealth, 115);
    shark.ApplyHeal(20);
    EXPECT_EQ(shark.currentHealth, 115);
    shark.ApplyDamage(20);
    GameEvents::Publish(GameEvents::HealthUpdate{10});
    EXPECT_EQ(shark.currentHealth, 105);
    shark.ApplyHeal(0);
    // Negative damage is no back door to healing: it changes nothing, and neither does a heal of
    // 0.
    shark.ApplyDamage(-5);
    EXPECT_EQ(shark.currentHealth, 105);
}

TEST_F(PlayerHealth, AnInvincibleSharkTakesNothingAndDamageToExactlyZeroKills) {
    Player& shark = MakeShark();
    // Movement is started first so that the unchanged position after death proves that dying
    // stopped it.
    shark.StartMoving();
    shark.isInvincible = true;
    shark.ApplyDamage(500);
    EXPECT_EQ(shark.currentHealth, 100);

    shark.isInvincible = false;
    shark.ApplyDamage(100);
    EXPECT_EQ(shark.currentHealth, 0);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].victim.Get(), &shark.Object());
    EXPECT_FALSE(deaths[0].wasEliminated);
    EXPECT_TRUE(shark.SkinRefs()->animator->IsTriggerSet("DIED"));

    // Dead, it neither moves, heals, nor dies again.
    const Vec3 at = shark.Object().Position();
    shark.ApplyHeal(50);
    shark.ApplyDamage(10);
    RunFor(0.5);
    EXPECT_EQ(shark.currentHealth, 0);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(shark.Object().Position(), at);
}

TEST_F(PlayerHealth, AReviveRefillsHealthAndEmptiesThePointsAndTheBarButKeepsTheLevel) {
    Player& shark = MakeShark();
    // 120 points reach level 1 and also put something on the action bar, so the revive has both a
    // level to keep and a bar to empty.
    GameEvents::Publish(GameEvents::ScoreUpdate{120});
    RunFor(2);
    ASSERT_GT(shark.actionBarView->MainFill(), 0);
    shark.ApplyDamage(200);

    shark.Revive();
    // 150 is the full health of level 1, not the 100 a new shark starts with.
    EXPECT_EQ(shark.currentHealth, 150);
    EXPECT_EQ(shark.GetLevel(), 1);
    EXPECT_EQ(shark.growthPoints, 120);
    EXPECT_EQ(shark.actionPoints->points.Value(), 0);
    EXPECT_EQ(shark.actionBarView->MainFill(), 0);
    EXPECT_EQ(shark.actionBarView->ProgressFill(), 0);
    const Vec3 at = shark.Object().Position();
    RunFor(0.5);
    // Nothing in this test calls StartMoving, so the distance covered shows that the revive itself
    // sets the shark swimming.
    EXPECT_GT(shark.Object().Position().z, at.z + 5);

    // A revive subscribes nothing twice: one score still grows the shark once.
    GameEvents::Publish(GameEvents::ScoreUpdate{10});
    // 120 + 10 = 130; a second subscription would have made it 140.
    EXPECT_EQ(shark.growthPoints, 130);
}

TEST_F(PlayerMovement, SwimmingStraightSpeedsUpToItsTopAndASharpTurnDropsToBase) {
    Player& shark = MakeShark();
    // Starting at the base speed makes the sums exact: 25 a second for half a second adds 12.5 and
    // gives 32.5. Two more seconds would lead far past 35, so the cap is what holds it there.
    shark.movControls.currSpeed = 20;
    shark.StartMoving();
    joystick->JoyStickMoved.Invoke({0, 1}, 1);
    RunFor(0.5);
    EXPECT_NEAR(shark.movControls.currSpeed, 20 + 25 * 0.5f, 0.5f);
    RunFor(2);
    EXPECT_NEAR(shark.movControls.currSpeed, 35, 0.5f); // 1.75 times the base of 20.

    // The stick goes from straight ahead to hard right, a quarter turn, and one step is enough to
    // lose all the gained speed.
    joystick->JoyStickMoved.Invoke({1, 0}, 1);
    Step();
    EXPECT_FLOAT_EQ(shark.movControls.currSpeed, 20);
    EXPECT_EQ(shark.Object().Position().y, 0);
}

TEST_F(PlayerMovement, LettingGoKeepsTheSharkTurningTowardTheLastDirection) {
    Player& shark = MakeShark();
    shark.StartMoving();
    joystick->JoyStickMoved.Invoke({1, 0}, 1);
    // The release comes before a single frame has run, so the whole turn to the right happens with
    // nobody holding the stick.
    joystick->ReleaseTap.Invoke();
    RunFor(2);
    EXPECT_NEAR(Dot(shark.Object().Forward(), Vec3::right), 1, 0.01f);
    EXPECT_GT(shark.Object().Position().x, 10);
}

TEST_F(PlayerMovement, StartingToMoveAgainStopsTheEarlierMovement) {
    Player& shark = MakeShark();
    // Without acceleration the speed stays at 20, so one second covers 20 units. Two movements
    // running side by side would cover about 40.
    shark.movControls.canAccelerate = false;
    shark.StartMoving();
    shark.StartMoving();
    RunFor(1);
    EXPECT_NEAR(shark.Object().Position().z, 20, 1);
    shark.StopMoving();
    const Vec3 at = shark.Object().Position();
    RunFor(0.5);
    EXPECT_EQ(shark.Object().Position(), at);
}

TEST_F(PlayerMovement, ALungeRisesHoldsFallsAndCoolsDownBeforeTheNext) {
    Player& shark = MakeShark();
    // With 1000 health the target outlives any bites taken during the 60 frames, so it is still
    // there for the second lunge.
    MakePickUp({0, 0, 13}, 1000).isLungeable = true;
    const std::vector<float> speeds = SpeedsOver(shark, 60);

    const std::vector<float> rise(speeds.begin(), speeds.begin() + 5);
    EXPECT_THAT(rise, testing::ElementsAre(24, 28, 32, 36, 40));
    // The speed climbs by 4 a frame from 20 and reaches 40 at index 4. It holds through index 14,
    // which makes 11 frames, and falls from index 15 back to 20 at index 19.
    EXPECT_EQ(std::ranges::count(speeds.begin(), speeds.begin() + 20, 40.0f), 11);
    const std::vector<float> fall(speeds.begin() + 15, speeds.begin() + 20);
    EXPECT_THAT(fall, testing::ElementsAre(36, 32, 28, 24, 20));
    // Ten frames of cooldown, then the next lunge.
    EXPECT_EQ(std::ranges::count(speeds.begin() + 20, speeds.begin() + 31, 20.0f), 11);
    EXPECT_FLOAT_EQ(speeds[31], 24);
}

TEST_F(PlayerMovement, NoLungeAtAHitBoxFirstAtWhatIsTooBigOrWhenDead) {
    struct Case {
        const char* what;
        bool hitBoxFirst;
        int32_t requirement;
        bool dead;
    };
    for (const Case& c :
         {Case{"hitbox first", true, 0, false}, Case{"too big", false, 1, false}, Case{"dead", false, 0, true}}) {
        // Each case gets a fresh scene. The bus and the layer table are set up again before the
        // shark is made, so that nothing from the previous case acts on this one.
        Restart();
        GameEvents::Init();
        Physics::SetLayerTable(RunLayers::Table());
        Player& shark = MakeShark();
        PickUp& target = MakePickUp({0, 0, 13}, 1000, 2, c.requirement);
        target.isLungeable = true;
        if (c.hitBoxFirst) {
            SceneObject& guard = SceneObject::Create("guard");
            guard.tag = "HitBox";
            // At 9 the guard lies between the shark and the target at 13, so it is the first thing
            // met ahead.
            guard.SetPosition({0, 0, 9});
            AddTrigger<SphereCollider>(guard, RunLayers::hitBox, 1.0f);
        }
        if (c.dead)
            shark.ApplyDamage(100);
        RunFor(0.5);
        EXPECT_FALSE(shark.isLunging) << c.what;
        // The cooldown is checked as well, since a lunge that had already ended within the half
        // second would show only there.
        EXPECT_FALSE(shark.lungeIsCoolingDown) << c.what;
    }
}

TEST_F(PlayerMovement, ADoubleTapDashesOnlyOnceThePointsAreFull) {
    Player& shark = MakeShark();
    // 60 points are not enough, so the first double tap does nothing. The next 40 bring the total
    // to 100, which arms the dash and also lifts the shark to level 1.
    GameEvents::Publish(GameEvents::ScoreUpdate{60});
    joystick->DoubleTapped.Invoke();
    EXPECT_FALSE(shark.isSuperDashing);

    GameEvents::Publish(GameEvents::ScoreUpdate{40});
    GameEvents::Publish(GameEvents::ScoreUpdate{10}); // Already armed: still one dash.
    joystick->DoubleTapped.Invoke();
    EXPECT_TRUE(shark.isSuperDashing);
    // The points are spent when the dash begins, not when it ends.
    EXPECT_EQ(shark.actionPoints->points.Value(), 0);
    EXPECT_EQ(shark.actionBarView->ProgressFill(), 0);
    const float top = 2.0f * 24; // The dash's multiple of level 1's base.
    RunFor(0.1);
    EXPECT_FLOAT_EQ(shark.movControls.currSpeed, top);

    // Disarmed until full again.
    joystick->DoubleTapped.Invoke();
    // This second tap falls in the middle of the dash. It must be dropped and not saved up, so
    // after the dash and its cooldown are over no new dash may follow.
    Step(16);
    EXPECT_FALSE(shark.isSuperDashing);
    EXPECT_TRUE(shark.lungeIsCoolingDown);
    Step(10);
    EXPECT_FALSE(shark.lungeIsCoolingDown);
    EXPECT_FALSE(shark.isSuperDashing);
}

TEST_F(PlayerEating, ABiteDamagesWhatItMayEatOnceAndTwiceAsHardWhileDashing) {
    Player& shark = MakeShark();
    PickUp& boat = MakePickUp({0, 0, 5}, 100);
    Step(2);
    // One bite takes 10. The boat stays within reach for both steps, yet is hurt once.
    EXPECT_EQ(boat.currentHealth, 90);
    // By the second step the animator may already have turned the trigger into the Attack state,
    // so either one counts as proof of the bite.
    EXPECT_TRUE(shark.SkinRefs()->animator->IsTriggerSet("ATTACK") ||
                shark.SkinRefs()->animator->StateName() == "Attack");

    // Setting the flag by hand doubles the bite, 10 to 20, without needing points or the speed of
    // a real dash.
    shark.isSuperDashing = true;
    PickUp& second = MakePickUp({0, 0, 5}, 100);
    Step(2);
    EXPECT_EQ(second.currentHealth, 80);
}

TEST_F(PlayerEating, ABiteOnWhatIsTooBigDoesNothing) {
    Player& shark = MakeShark();
    // The last argument is the level requirement: 1 is above the shark's level 0.
    PickUp& boat = MakePickUp({0, 0, 5}, 100, 2, 1);
    Step(2);
    EXPECT_EQ(boat.currentHealth, 100);
    EXPECT_FALSE(shark.SkinRefs()->animator->IsTriggerSet("ATTACK"));
    EXPECT_EQ(shark.SkinRefs()->animator->StateName(), "Swim");
}

TEST_F(PlayerEating, AKillGrowsTheSharkBeforeTheBiteIsOver) {
    Player& shark = MakeShark();
    PickUp& swimmer = MakePickUp({0, 0, 5}, 10);
    // Health of 10 falls to a single bite, and 120 points are enough for level 1, so the growth
    // must arrive within the same two steps as the kill.
    swimmer.score = 120;
    Step(2);
    EXPECT_FALSE(swimmer.Object().IsActiveSelf());
    EXPECT_EQ(shark.GetLevel(), 1);
    EXPECT_EQ(levelUps.size(), 1u);
}

TEST_F(PlayerEating, ASolidThatStandsTheBiteCutsTheLungeShortAndLungesComeBack) {
    Player& shark = MakeShark();
    PickUp& pier = MakePickUp({0, 0, 13}, 1000, 2);
    pier.isLungeable = true;
    pier.isSolid = true;
    // With acceleration off, normal swimming stays at 20, so a speed of exactly 20 right after the
    // bite means the lunge was cut off and did not fade out.
    shark.movControls.canAccelerate = false;
    shark.StartMoving();
    ASSERT_TRUE(RunUntil([&] { return pier.currentHealth < 1000; }, 5));
    EXPECT_FALSE(shark.isLunging);
    EXPECT_FLOAT_EQ(shark.movControls.currSpeed, 20);
    // A lunge cut short must still give way to the next one, and two seconds is the limit for
    // that.
    ASSERT_TRUE(RunUntil([&] { return shark.isLunging; }, 2));
}

TEST_F(PlayerEating, EachBiteSoundsAsWhatItDidAndAShotOrALevelIsHeardToo) {
    Player& shark = MakeShark();
    // The order here is the order of the bool columns in the cases below; change both together.
    const std::vector<Handle<AudioSource>> sounds = {shark.biteSFX,     shark.hitSFX,  shark.levelUpSFX, shark.wreckSFX,
                                                     shark.collapseSFX, shark.gulpSFX, shark.bumpSFX,    shark.hurtSFX};
    // A sound that is missing or has no clip stops the test here, before heard and hush use the
    // handles.
    ASSERT_TRUE(std::ranges::all_of(sounds, [](const Handle<AudioSource>& sound) { return sound && sound->clip; }));
    const auto heard = [&] {
        std::vector<bool> playing;
        for (const Handle<AudioSource>& sound : sounds)
            playing.push_back(sound->IsPlaying());
        return playing;
    };
    const auto hush = [&] {
        for (const Handle<AudioSource>& sound : sounds)
            sound->Stop();
    };
    struct Case {
        PickupType type;
        int32_t health, score, requirement;
        std::vector<bool> heard; // Bite, hit, level, wreck, collapse, gulp, bump, hurt.
    };
    // A bite of 10 leaves 100 health standing and plays the bite. It kills at 5 health, and then
    // the sound depends on the type: gulp for a human, wreck for a boat or hunter, collapse for a
    // static. The rows share one shark, so the hunter's 120 points leave it at level 1, and the
    // last row needs a requirement of 2 to be too big.
    const Case cases[] = {
        {PickupType::Boat, 100, 0, 0, {true, false, false, false, false, false, false, false}},
        {PickupType::Human, 100, 0, 0, {true, false, false, false, false, false, false, false}},
        {PickupType::Human, 5, 0, 0, {false, false, false, false, false, true, false, false}},
        {PickupType::Boat, 5, 0, 0, {false, false, false, true, false, false, false, false}},
        {PickupType::Hunter, 5, 120, 0, {false, false, true, true, false, false, false, false}},
        {PickupType::Static, 5, 0, 0, {false, false, false, false, true, false, false, false}},
        {PickupType::Boat, 5, 0, 2, {false, false, false, false, false, false, true, false}}, // Too big: a bump.
    };
    for (const Case& each : cases) {
        hush();
        PickUp& bitten = MakePickUp({0, 0, 5}, each.health, 2, each.requirement);
        bitten.pickupType = each.type;
        bitten.score = each.score;
        Step(2);
        EXPECT_EQ(heard(), each.heard) << static_cast<int>(each.type) << " with " << each.health;
        // Removed at once, so that the next row's pickup, placed on the same spot, is the only one
        // to bite.
        DestroyNow(bitten.Object());
    }

    hush();
    shark.ApplyDamage(10);
    EXPECT_EQ(heard(), (std::vector<bool>{false, true, false, false, false, false, false, false}));
    hush();
    shark.ApplyDamage(1000); // Its last cry comes with the hit.
    EXPECT_EQ(heard(), (std::vector<bool>{false, true, false, false, false, false, false, true}));
}

TEST_F(PlayerMovement, ALungeLeapsWithABigSplash) {
    Player& shark = MakeShark();
    ASSERT_TRUE(shark.lungeSFX && shark.lungeSFX->clip);
    PickUp& prey = MakePickUp({0, 0, 13}, 1000, 2);
    prey.isLungeable = true;
    shark.StartMoving();
    // Stops on the very step the lunge begins, so the sound is caught at its start and not after
    // it may have ended.
    ASSERT_TRUE(RunUntil([&] { return shark.isLunging; }, 2));
    EXPECT_TRUE(shark.lungeSFX->IsPlaying());
}

} // namespace
