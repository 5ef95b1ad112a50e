/*
 * Checks how scores turn into levels for boats and for the Mordax, and what a level changes in
 * speed, hull scale, foam trail and Mordax health. The fixture publishes the match state through
 * GameLogic::gameData and gives the avatars it seats one set of tables and tuning. Boat tests
 * write to an avatar's state and step so that the change is noticed, while Mordax tests call the
 * update methods directly and so decide which avatar reacts. Copies on a guest are dressed by the
 * test itself, because seating dresses just the avatar it creates.
 */
#include "match/AvatarRoom.h"
#include "match/GameDataEventListener.h"
#include "platform/render/Trail.h"

#include <vector>

namespace {

// Boats leave levels 0 to 2 past 100, 250 and 500 points; Mordax leaves levels 0 to 2 past 50, 100 and 200.
GrowingThresholds Tables() {
    GrowingThresholds tables;
    // The row index is the level, and its score must be exceeded to leave that level: 100 stays at
    // level 0, 101 reaches level 1. The 0 in the last row is no threshold, since there is no level
    // after it.
    tables.boatGrowth = {{.score = 100, .size = 1},
                         {.score = 250, .size = 1.25f},
                         {.score = 500, .size = 1.5f},
                         {.score = 0, .size = 1.75f}};
    tables.sharkGrowth = {{.score = 50, .size = 2, .health = 100},
                          {.score = 100, .size = 2.5f, .health = 150},
                          {.score = 200, .size = 3, .health = 200},
                          {.score = 0, .size = 3.5f, .health = 250}};
    return tables;
}

// Avatars over a game state, each with the growth tables and the room's tuning.
class Growth : public AvatarRoom {
protected:
    Growth() {
        NetTemplates::Add(NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                              data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                              data.Add<QuietMatchData>();
                          }));
        config.shark = {.baseHealth = 100, .healthIncreasePerLevel = 50, .baseSpeed = 30, .speedIncreasePerLevel = 3};
    }

    // Needs an open session. The game data is published for the avatars to find, and the state is
    // returned by reference, so what a test writes goes into the match itself.
    GameState& StartGame() {
        NetEntity& data = Host().Instantiate(NetTemplateIds::GameData);
        GameLogic::gameData = data.Object().Get<GameDataEventListener>();
        return data.StateAs<GameState>();
    }

    PlayerBehavior& Seat(Session& session) {
        NetEntity& entity = session.Instantiate(NetTemplateIds::Player);
        PlayerBehavior& avatar = Avatar(entity);
        Dress(avatar);
        // Scores raise levels only for an avatar that can move, so growth tests would stay at
        // their first level without this.
        avatar.State().CanMove = true;
        return avatar;
    }

    void Dress(PlayerBehavior& avatar) {
        avatar.growingData = Tables();
        avatar.gameConfig.gameData.Match = config;
        // The trail is added only when missing, so dressing an avatar again renews its tables
        // without a second foam child.
        if (!avatar.boatFoamTrail)
            avatar.boatFoamTrail = avatar.Object().AddChild("foam").Add<Trail>();
    }
};

} // namespace

TEST_F(Growth, EachScoreChangeRaisesTheBoatLevelByOneAtMost) {
    StartAlone();
    StartGame();
    PlayerBehavior& boat = Seat(Host());
    PlayerInfo& info = boat.State().PlayerInfo;

    // The drop to 90 does not take level 1 away. A score of 600 is past both 250 and 500, yet
    // gives a single level, from 1 to 2; it takes another change, to 601, to reach 3. At 5000 the
    // boat stays on the last row.
    const struct {
        int score, level;
    } steps[] = {{100, 0}, {101, 1}, {90, 1}, {600, 2}, {601, 3}, {5000, 3}};
    for (const auto& step : steps) {
        info.PlayerScore = step.score;
        Step();
        EXPECT_EQ(info.BoatLevel, step.level) << "at score " << step.score;
    }

    boat.State().CanMove = false; // Frozen at the match end: scores no longer count.
    info.BoatLevel = 0;
    info.PlayerScore = 9000;
    Step();
    EXPECT_EQ(info.BoatLevel, 0);
}

TEST_F(Growth, ABoatLevelGrowsTheBoatOnEveryDevice) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    StartGame();
    PlayerBehavior& boat = Seat(Host());
    PlayerBehavior& mordax = Seat(Host());
    mordax.State().PlayerInfo.IsShark = true;
    ASSERT_TRUE(RunUntil([&] { return CopyOn(Guest(), boat.Entity()) && CopyOn(Guest(), mordax.Entity()); }));
    Step(2);
    PlayerBehavior& boatCopy = Avatar(*CopyOn(Guest(), boat.Entity()));
    PlayerBehavior& mordaxCopy = Avatar(*CopyOn(Guest(), mordax.Entity()));
    // The copies are dressed before the levels change, since growth on the guest works with the
    // tables and the trail of the guest's own avatars.
    Dress(boatCopy);
    Dress(mordaxCopy);
    mordaxCopy.movControls.baseSpeed = mordax.movControls.baseSpeed = 30;

    boat.State().PlayerInfo.BoatLevel = 1;
    mordax.State().PlayerInfo.BoatLevel = 3;
    ASSERT_TRUE(RunUntil([&] { return mordaxCopy.State().PlayerInfo.BoatLevel == 3; }));
    Step();

    // Boat level 1 adds 2 to the speed of 45 and takes its scale from the second row. The trail is
    // ten times that scale, rounded to a whole number, with ties going to the even one.
    for (PlayerBehavior* avatar : {&boat, &boatCopy}) {
        EXPECT_FLOAT_EQ(avatar->movControls.baseSpeed, 45 + 2);
        EXPECT_FLOAT_EQ(avatar->ships->LocalScale().x, 1.25f);
        EXPECT_FLOAT_EQ(avatar->boatFoamTrail->widthMultiplier, 12); // 12.5 goes to the even neighbour.
    }
    for (PlayerBehavior* avatar : {&mordax, &mordaxCopy}) {
        EXPECT_FLOAT_EQ(avatar->movControls.baseSpeed, 30); // Mordax keeps its own speed while its boat grows.
        EXPECT_FLOAT_EQ(avatar->ships->LocalScale().x, 1.75f);
        EXPECT_FLOAT_EQ(avatar->boatFoamTrail->widthMultiplier, 18); // 17.5 likewise.
    }
}

TEST_F(Growth, OneMordaxScoreChangeRaisesTheLevelOnceForEachAvatarThatCanMove) {
    StartAlone();
    GameState& game = StartGame();
    std::vector<PlayerBehavior*> avatars{&Seat(Host()), &Seat(Host()), &Seat(Host())};
    avatars[2]->State().CanMove = false;

    game.SharkData.SharkScore = 1000; // Past every threshold, but only two avatars run the rule.
    // The frozen avatar is called as well; a level of 2 after three calls shows that its call
    // added nothing.
    for (PlayerBehavior* avatar : avatars)
        avatar->OnSharkScoreUpdated();
    EXPECT_EQ(game.SharkData.SharkLevel, 2);

    // This round has two avatars ready to raise the level but just one level left, so the second
    // of them has to leave it at 3.
    for (PlayerBehavior* avatar : avatars)
        avatar->OnSharkScoreUpdated();
    EXPECT_EQ(game.SharkData.SharkLevel, 3); // Never past the last row.
}

struct Rescale {
    int health;       // before the level-up from 1 to 2
    int rowTwoHealth; // the cap
    int baseHealth;   // with the increase, 0 leaves nothing to rescale by
    int expected;
};

class MordaxHealth : public Growth, public testing::WithParamInterface<Rescale> {};

// Level and health are set by hand before the handler runs, because it works out the new health
// from the current one and writes the result back to the same field.
TEST_P(MordaxHealth, KeepsItsShareOfTheLevelsHealthUpToTheRow) {
    StartAlone();
    GameState& game = StartGame();
    PlayerBehavior& mordax = Seat(Host());
    mordax.State().PlayerInfo.IsShark = true;
    mordax.growingData.sharkGrowth[2].health = GetParam().rowTwoHealth;
    mordax.gameConfig.gameData.Match.shark.baseHealth = GetParam().baseHealth;
    if (GetParam().baseHealth == 0)
        mordax.gameConfig.gameData.Match.shark.healthIncreasePerLevel = 0;
    game.SharkData.CurrentHealth = GetParam().health;
    game.SharkData.SharkLevel = 2;

    mordax.OnSharkLevelUpdated(2);
    EXPECT_EQ(game.SharkData.CurrentHealth, GetParam().expected);
    EXPECT_FLOAT_EQ(mordax.movControls.baseSpeed, 30 + 3 * 2);
    EXPECT_EQ(mordax.timePerLevelMordax.size(), 1u);
}

// Full health is 100 + 50 = 150 at level 1 and 200 at level 2. So 120 is a share of 0.8 and
// becomes 160, or 150 where the row allows no more, and 75 is half and becomes 100. With base and
// increase both 0 there is no share to work out, and the health is set to the row's 180.
INSTANTIATE_TEST_SUITE_P(Levels, MordaxHealth,
                         testing::Values(Rescale{120, 200, 100, 160}, Rescale{120, 150, 100, 150},
                                         Rescale{75, 200, 100, 100}, Rescale{40, 180, 0, 180}));

TEST_F(Growth, ABoatThatIsNotMordaxIgnoresTheMordaxLevel) {
    StartAlone();
    GameState& game = StartGame();
    PlayerBehavior& boat = Seat(Host());
    boat.movControls.baseSpeed = 45;
    // With these numbers a Mordax would be rescaled from 120 to 160, so an unchanged 120 shows
    // that the handler left the boat out.
    game.SharkData.CurrentHealth = 120;
    game.SharkData.SharkLevel = 2;
    boat.OnSharkLevelUpdated(2);
    EXPECT_EQ(game.SharkData.CurrentHealth, 120);
    EXPECT_FLOAT_EQ(boat.movControls.baseSpeed, 45);
    EXPECT_TRUE(boat.timePerLevelMordax.empty());
}
