/*
 * Drives the radar's choice of a target and the bot's turn towards it by handing contacts straight
 * to OnTriggerBegin, then stepping the room and reading botTarget, botPickup and the heading.
 * StartAlone has to come first in each room test, since the helper Bot spawns avatars on the
 * host's session. The last test needs no room and checks only how a points total maps to a
 * difficulty band.
 */
#include "content/templates/MatchLayers.h"
#include "match/AvatarRoom.h"
#include "match/growth/BotDifficulty.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

#include <set>

namespace {

// Bots on the host, at rest so that only their heading changes, next to what their radars might pick.
class Bots : public AvatarRoom {
protected:
    // Only what the game lets meet: the tests hand the sensors their contacts themselves.
    Bots() { Physics::SetLayerTable(MatchLayers::Table()); }

    PlayerBehavior& Bot(bool isShark = false, Vec3 position = {}) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
        Step(1);
        PlayerState& state = entity.StateAs<PlayerState>();
        state.CanMove = true;
        state.PlayerInfo.IsShark = isShark;
        entity.Object().SetPosition(position);
        PlayerBehavior& bot = Avatar(entity);
        bot.movControls.currSpeed = 45;
        // The draw uses the settings just made, so it comes second. With 0 and 0 the count is 0,
        // and the first suitable contact becomes the target at once.
        bot.radar->SetBotDifficulty(0, 0);
        bot.radar->BotPickupCheck();
        return bot;
    }

    static Collider& Swimmer(Vec3 position) {
        SceneObject& swimmer = SceneObject::Create("Swimmer");
        swimmer.tag = "PickUp";
        swimmer.SetPosition(position);
        return swimmer.Add<SphereCollider>();
    }

    // The collider sits on the `ships` child, not on the avatar itself, so the radar must find its
    // way from there to the PlayerBehavior.
    static Collider& Hull(PlayerBehavior& boat) { return boat.ships->GetOrAdd<SphereCollider>(); }

    // Height is dropped from the direction to the point, so only the turn about the vertical
    // counts.
    static float AngleTo(const PlayerBehavior& bot, Vec3 point) {
        const Vec3 along = point - bot.Object().Position();
        return Angle(bot.Object().Forward(), along.WithY(0));
    }
};

TEST_F(Bots, ChaseAPickupThatTheirRadarSensed) {
    StartAlone();
    PlayerBehavior& bot = Bot();
    Collider& swimmer = Swimmer({60, 0, 0});
    bot.StartBot();
    bot.radar->OnTriggerBegin(swimmer);
    EXPECT_EQ(bot.radar->botTarget.pu.Get(), &swimmer.Object());

    RunFor(2);
    EXPECT_LT(AngleTo(bot, swimmer.Object().Position()), 5);
    EXPECT_NEAR(Dot(bot.movControls.newMovDir, Vec3::right), 1, 0.01f);
    EXPECT_NEAR(bot.movControls.desiredVelocity.Normalized().x, 1, 1e-3f);
}

TEST_F(Bots, ForgetAVanishedTargetAndLetTheirCountOfCandidatesPass) {
    StartAlone();
    PlayerBehavior& bot = Bot();
    Radar& radar = *bot.radar;
    radar.SetBotDifficulty(2, 0);
    // Set by hand so that the first swimmer is taken although the difficulty asks for 2 to pass.
    radar.botPickup = 0;
    Collider& first = Swimmer({30, 0, 0});
    radar.OnTriggerBegin(first);
    ASSERT_TRUE(radar.botTarget.HasTarget());

    Destroy(first.Object());
    Step(2);
    EXPECT_FALSE(radar.botTarget.HasTarget());
    EXPECT_EQ(radar.botPickup, 2);

    // Two swimmers pass; the third is chased.
    std::vector<Collider*> seen{&Swimmer({0, 0, 30}), &Swimmer({0, 0, -30}), &Swimmer({-30, 0, 0})};
    // The count runs 2, 1, 0 over the first two, and the third finds it at 0. All three are 30
    // units away, so distance cannot be what decides.
    for (Collider* swimmer : seen)
        radar.OnTriggerBegin(*swimmer);
    EXPECT_EQ(radar.botTarget.Object(), &seen.back()->Object());
    EXPECT_EQ(radar.botPickup, 0);
}

TEST_F(Bots, GiveUpAChaseAfterFiveSeconds) {
    StartAlone();
    PlayerBehavior& bot = Bot();
    bot.radar->OnTriggerBegin(Swimmer({30, 0, 0}));
    // The swimmer stays in place throughout, so only time can end the chase: it holds 0.2 seconds
    // before the limit and is gone 0.2 seconds after.
    RunFor(PlayerBehavior::botTargetSeconds - 0.2);
    EXPECT_TRUE(bot.radar->botTarget.HasTarget());
    RunFor(0.4);
    EXPECT_FALSE(bot.radar->botTarget.HasTarget());
}

TEST_F(Bots, HuntBoatsAsMordaxAndDropOneThatIsKnockedOut) {
    StartAlone();
    PlayerBehavior& mordax = Bot(true);
    PlayerBehavior& boat = Bot(false, {-50, 0, 10});
    Radar& radar = *mordax.radar;

    radar.OnTriggerBegin(Swimmer({30, 0, 0})); // Mordax leaves swimmers to its jaws' luck.
    EXPECT_FALSE(radar.botTarget.HasTarget());
    mordax.StartBot();
    radar.OnTriggerBegin(Hull(boat));
    EXPECT_EQ(radar.botTarget.pb.Get(), &boat);
    RunFor(2);
    EXPECT_LT(AngleTo(mordax, boat.Object().Position()), 5);

    boat.State().PlayerInfo.IsDisabled = true;
    Step(2);
    EXPECT_FALSE(radar.botTarget.HasTarget());
    EXPECT_FALSE(radar.botTarget.pb);
}

TEST_F(Bots, BoatBotsLeaveOtherBoatsAlone) {
    StartAlone();
    PlayerBehavior& bot = Bot();
    PlayerBehavior& other = Bot(false, {20, 0, 0});
    bot.radar->OnTriggerBegin(Hull(other));
    EXPECT_FALSE(bot.radar->botTarget.HasTarget());
}

TEST_F(Bots, DrawTheirCountOfCandidatesAroundTheRatio) {
    StartAlone();
    Radar& radar = *Bot().radar;
    radar.SetBotDifficulty(3, 1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        radar.BotPickupCheck();
        drawn.insert(radar.botPickup);
    }
    // Equality demands that both 2 and 3 turn up in the 200 draws and that 4 never does.
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));
}

TEST(BotDifficulty, ThePlayersExperienceChoosesTheBand) {
    BotDifficulty difficulty{{{0, 1, 0}, {500, 2, 0}, {2000, 3, 0}}};
    // A band starts at its own threshold, so 499 is still in band 0 and 500 is in band 1. A total
    // below every threshold, such as -1, gets the last band.
    const std::vector<std::pair<int, int>> bands{{0, 0}, {499, 0}, {500, 1}, {1999, 1}, {2000, 2}, {90000, 2}, {-1, 2}};
    for (auto [points, band] : bands)
        EXPECT_EQ(difficulty.GetDifficultySettings(points), difficulty.settings[static_cast<size_t>(band)]) << points;
}

} // namespace
