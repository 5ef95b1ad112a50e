/*
 * Checks how the Mordax role is claimed, passed on by a kill shot and taken up again after a
 * knock-out, and what it changes in the models and the action button. The role shows in several
 * places that have to agree: the avatar's own state, its score row, the match's SharkData and the
 * driver's list of selections. Tests cause a change with a hit or a direct claim, step until the
 * shark model is shown, and then compare these places.
 */
#include "match/HostedMatch.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "ui/match/hud/ActionButton.h"

namespace {

class Mordax : public HostedMatch {
protected:
    Mordax() {
        NetTemplates::Add(NetTemplateIds::SharkTarget, Template("SharkTarget", [](SceneObject& object) {
                              object.Add<NetEntity>().stateType = &TypeFactory<SharkState>::Instance();
                              auto& shark = object.Add<SharkTargetBehavior>();
                              shark.sharkCollider = object.AddChild("body").Add<BoxCollider>();
                          }));
    }

    static bool IsShark(const PlayerBehavior& avatar) { return avatar.State().PlayerInfo.IsShark; }

    // How many avatars hold the role, by their own state.
    int Sharks(const std::vector<PlayerBehavior*>& avatars) const {
        return static_cast<int>(
            std::ranges::count_if(avatars, [](const PlayerBehavior* avatar) { return IsShark(*avatar); }));
    }

    // Brings the match's Mordax down to its last health point, then lands a hit from `shooter` on it.
    void LethalHit(PlayerBehavior& mordax, PlayerBehavior& shooter) {
        // A bullet of 5 against a single point kills at any level, so callers need not know how
        // much health the Mordax has.
        game->SharkData.CurrentHealth = 1;
        mordax.OnSharkBodyEnter(Bullet(shooter, 5));
    }

    // The avatar must have a score row already, since the result is dereferenced here.
    const PlayerInfo& RowOf(const PlayerBehavior& avatar) const { return *avatar.ScoreRow(); }
};

// An object that is not set or has been destroyed counts as hidden, so this can be polled before a
// model is there.
bool IsShown(const Handle<SceneObject>& object) {
    return object && object->IsActiveSelf();
}

} // namespace

TEST_F(Mordax, TheBoatThatSinksTheOpeningSharkBecomesTheFirstMordax) {
    StartGame();
    PlayerBehavior& first = Seat(0);
    PlayerBehavior& second = Seat(1);
    auto& opening = Host().Instantiate(NetTemplateIds::SharkTarget).Object().Get<SharkTargetBehavior>();
    Step(1);
    // Both hits come from the first boat, so the role can fall to no other avatar.
    opening.OnHit(Bullet(first, 1));
    opening.OnHit(Bullet(first, 1));
    ASSERT_TRUE(RunUntil([&] { return IsShown(first.shark); }));

    EXPECT_TRUE(IsShark(first));
    EXPECT_FALSE(game->SharkData.IsSharkAvailable.Get());
    EXPECT_EQ(game->SharkData.PlayerName.Get(), "Player_1");
    EXPECT_TRUE(RowOf(first).IsShark.Get());
    EXPECT_EQ(driver->selections, std::vector{first.Entity().NetId()});
    EXPECT_EQ(game->SharkData.CurrentHealth, 100); // The full health of its level.

    // A late claim must change nothing: neither the second boat's state, nor the single marked
    // row, nor the name kept for the match.
    second.SetFirstShark(); // The role has been claimed.
    Step(3);
    EXPECT_FALSE(IsShark(second));
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(game->SharkData.PlayerName.Get(), "Player_1");
}

TEST_F(Mordax, TheRoleChangesHandsAtEachKillShotAndIsNeverHeldTwice) {
    StartGame();
    // The list is in the order in which the role travels: in each turn the avatar at that index
    // kills the one before it, so three turns take the role from the first avatar to the fourth.
    std::vector<PlayerBehavior*> avatars{&MakeMordax(0), &Seat(1), &Seat(2), &Seat(3)};
    for (size_t turn = 1; turn < avatars.size(); ++turn) {
        SCOPED_TRACE(turn);
        PlayerBehavior& old = *avatars[turn - 1];
        PlayerBehavior& killer = *avatars[turn];
        // The index wraps at the end: in turn 3 of four avatars, (3 + 1) % 4 is 0, so the late
        // shooter is the avatar that was the first Mordax.
        PlayerBehavior& late = *avatars[(turn + 1) % avatars.size()];
        LethalHit(old, killer);
        // A second lethal bullet of the same moment finds the role gone.
        old.OnSharkBodyEnter(Bullet(late, 5));
        EXPECT_LE(Sharks(avatars), 1);
        // Stepped by hand so that the number of holders is checked after each step of the change
        // and not just at its end. It may be 0 in between, but never 2. The limit of 30 ends the
        // loop if the shark never shows, and the next check then fails.
        for (int step = 0; step < 30 && !IsShown(killer.shark); ++step) {
            Step();
            EXPECT_LE(Sharks(avatars), 1);
        }
        EXPECT_TRUE(IsShown(killer.shark));
        EXPECT_TRUE(IsShark(killer));
        EXPECT_FALSE(IsShark(old));
        EXPECT_TRUE(old.State().PlayerInfo.IsDisabled.Get());
        EXPECT_FALSE(IsShark(late));
        EXPECT_EQ(Marked(), 1);
        EXPECT_TRUE(RowOf(killer).IsShark.Get());
        EXPECT_EQ(game->SharkData.PlayerName.Get(), killer.State().PlayerInfo.PlayerName.Get());
        EXPECT_EQ(driver->selections.back(), killer.Entity().NetId());
        EXPECT_EQ(driver->knockOuts.back().entity, old.Entity().NetId());
        EXPECT_EQ(killer.State().PlayerInfo.PlayerScore, baseSharkScore);
        EXPECT_EQ(late.State().PlayerInfo.PlayerScore, 0);
    }

    // The first Mordax comes back as a boat once its respawn time is up.
    RunFor(config.respawnTimer + 1.5);
    PlayerBehavior& first = *avatars[0];
    EXPECT_FALSE(first.State().PlayerInfo.IsDisabled.Get());
    EXPECT_TRUE(IsShown(first.ships));
    EXPECT_FALSE(IsShown(first.shark));
    EXPECT_EQ(Sharks(avatars), 1);
}

TEST_F(Mordax, ASunkSharkOnlyAvatarComesBackAsMordaxAndNobodyElseTakesTheRole) {
    StartGame();
    PlayerBehavior& boat = Seat(1); // Out of reach of the shark, which starts in the middle.
    PlayerBehavior& shark = Seat(2, 0, {.sharkOnly = true});
    ASSERT_TRUE(RunUntil([&] { return IsShown(shark.shark); }));
    EXPECT_EQ(shark.Object().Position(), Vec3::zero);
    EXPECT_FALSE(game->SharkData.IsSharkAvailable.Get());
    EXPECT_TRUE(RowOf(shark).IsShark.Get());

    // The boat lands a kill shot that would win it the role from an ordinary avatar; a shark-only
    // Mordax keeps its claim instead.
    LethalHit(shark, boat);
    Step(3);
    EXPECT_FALSE(IsShark(boat));
    EXPECT_FALSE(RowOf(boat).IsShark.Get());
    EXPECT_TRUE(RowOf(shark).IsShark.Get()); // Its row keeps the mark through the knock-out.
    EXPECT_EQ(Marked(), 1);
    EXPECT_TRUE(shark.State().PlayerInfo.IsDisabled.Get());

    // Both conditions are awaited together, so that the models are not checked while the avatar is
    // still knocked out.
    ASSERT_TRUE(RunUntil([&] { return IsShark(shark) && !shark.State().PlayerInfo.IsDisabled; }));
    Step(3);
    EXPECT_TRUE(IsShown(shark.shark));
    EXPECT_FALSE(IsShown(shark.ships));
    EXPECT_FALSE(IsShown(shark.fisherman));
    EXPECT_EQ(driver->selections.back(), shark.Entity().NetId());
}

TEST_F(Mordax, ABoatLevelGainedAsMordaxKeepsTheBoatAndFishermanHidden) {
    StartGame();
    PlayerBehavior& mordax = MakeMordax(0);
    // Written straight into the state, without a score behind it; the steps let the growth run,
    // which must not switch the hull or the fisherman back on.
    mordax.State().PlayerInfo.BoatLevel = 1; // Still the first stage, which carries the fisherman.
    Step(3);
    EXPECT_FALSE(IsShown(mordax.ships));
    EXPECT_FALSE(IsShown(mordax.fisherman));
    EXPECT_TRUE(IsShown(mordax.shark));
}

TEST_F(Mordax, ADoubleTapShootsAsABoatAndDashesAsMordaxNeverBoth) {
    MatchHud& hud = ShowHud();
    StartGame();
    PlayerBehavior& avatar = Seat(0, 0, {.controlled = true});
    ActionButton& button = *hud.action;
    int shots = 0;
    // The counter takes the place of the real heavy shot, so the test sees that a shot was asked
    // for without a bullet entering the scene.
    button.owner.heavyShot = [&] { ++shots; };

    const auto doubleTap = [&] {
        // The button is filled before each double tap, so an action that does not happen cannot be
        // due to missing points.
        button.actionPoints = ActionButton::readyPoints;
        GameLogic::sceneRefs->JoyStick()->DoubleTapped.Invoke();
        Step(2);
    };
    doubleTap();
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(avatar.isBoosting);
    EXPECT_TRUE(IsShown(button.boatAction.holder));

    avatar.SetFirstShark();
    // The claim takes effect over some steps, so the second double tap waits for the shark model;
    // an earlier one could still be taken as a boat's.
    ASSERT_TRUE(RunUntil([&] { return IsShown(avatar.shark); }));
    doubleTap();
    // The count stays at 1, so the second double tap went to the dash alone, and the dash used up
    // all the points.
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(avatar.isBoosting);
    EXPECT_EQ(button.actionPoints, 0);
    EXPECT_TRUE(IsShown(button.sharkAction.holder));
    EXPECT_FALSE(IsShown(button.boatAction.holder));
}
