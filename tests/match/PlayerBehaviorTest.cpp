/*
 * Opens a room with a host and one guest and checks what each device does with an avatar: who
 * announces its nickname, who wires its controls and who shows its health bar. The fixture
 * registers a template for the game state, StartGame spawns that state on the host and names its
 * slots, and Seat spawns avatars under the same names. That shared name ties an avatar to its
 * score row, so the tests that look at rows call StartGame before Seat.
 */
#include "core/settings/Prefs.h"
#include "match/AvatarRoom.h"
#include "match/GameDataEventListener.h"
#include "match/SceneReferences.h"
#include "match/input/OnscreenJoyStick.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/LeaderBoardView.h"
#include "ui/match/hud/MatchHud.h"

namespace {

// A room whose game state carries its listener, so that the avatars find their score rows.
class AvatarSetUp : public AvatarRoom {
protected:
    AvatarSetUp() {
        NetTemplates::Add(NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                              data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                              data.Add<QuietMatchData>();
                          }));
    }

    // The host's game state, with seat names in its slots, as the host's set-up writes them.
    GameState& StartGame() {
        // GameLogic::gameData is static, so in this one process the host's object stands for the
        // game state on both devices.
        NetEntity& data = Host().Instantiate(NetTemplateIds::GameData);
        GameLogic::gameData = data.Object().Get<GameDataEventListener>();
        auto& state = data.StateAs<GameState>();
        for (int seat = 0; seat < GameState::seats; ++seat)
            state.PlayerScores[seat].PlayerName = fmt::format("Player_{}", seat + 1);
        return state;
    }

    NetEntity& Seat(int seat) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
        // Slots count from 0 and names from 1: Seat(1) makes Player_2, the text that StartGame
        // wrote into slot 1.
        entity.StateAs<PlayerState>().PlayerInfo.PlayerName = fmt::format("Player_{}", seat + 1);
        return entity;
    }
};

} // namespace

// A nickname as the preferences store it, and the one that must arrive on the host.
struct Announcement {
    const char* stored;
    const char* announced;
};

class NicknameExchange : public AvatarSetUp, public testing::WithParamInterface<Announcement> {};

TEST_P(NicknameExchange, AGuestsNicknameReachesItsScoreRowOnTheHost) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // Stored before the guest is given control, so the name is already there when its copy comes
    // to announce it.
    Prefs::SetString("Nickname", GetParam().stored);
    GameState& game = StartGame();
    NetEntity& entity = Seat(1);
    entity.AssignControl(*Host().Clients().front());

    // An empty stored name ends this wait too, because the seat's own name, Player_2, is announced
    // in its place.
    ASSERT_TRUE(RunUntil([&] { return !game.PlayerScores[1].PlayerNickname.Get().empty(); }));
    EXPECT_EQ(game.PlayerScores[1].PlayerNickname.Get(), GetParam().announced);
    EXPECT_EQ(entity.StateAs<PlayerState>().PlayerInfo.PlayerNickname.Get(), GetParam().announced);
    // Slot 0 has no avatar here, so a nickname in it would mean that the wrong row was written.
    EXPECT_TRUE(game.PlayerScores[0].PlayerNickname.Get().empty());
}

INSTANTIATE_TEST_SUITE_P(StoredOrNot, NicknameExchange,
                         testing::Values(Announcement{"Reef", "Reef"}, Announcement{"", "Player_2"},
                                         // Cut to 48 bytes, not inside the two bytes of the accented letter.
                                         Announcement{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xc3\xa9zz",
                                                      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}));

// A guest names its own avatar only: a name that it sends for another is ignored by the host.
TEST_F(AvatarSetUp, AGuestCannotNameAnotherAvatar) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    GameState& game = StartGame();
    NetEntity& bot = Seat(2);
    // The event below refers to the guest's copy of the avatar, so that copy has to exist first.
    ASSERT_TRUE(RunUntil([&] { return CopyOn(Guest(), bot) != nullptr; }));
    auto& forged = Guest().CreateEvent<SendNicknameEvent>(CopyOn(Guest(), bot), EventTargets::Everyone);
    forged.PlayerNickname = "Forged";
    forged.Send();
    // A refusal gives no sign to wait for, so a fixed number of ticks leaves the event time to
    // arrive.
    Step(10);
    EXPECT_TRUE(game.PlayerScores[2].PlayerNickname.Get().empty());
    EXPECT_TRUE(bot.StateAs<PlayerState>().PlayerInfo.PlayerNickname.Get().empty());
    EXPECT_TRUE(Host().IsRunning() && Host().Clients().size() == 1); // Ignored, not punished: it may have been late.
}

TEST_F(AvatarSetUp, OnlyTheDeviceThatSteersAnAvatarWiresItsControls) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    StartGame();
    auto& refs = SceneObject::Create("Refs").Add<SceneReferences>();
    refs.joyStick = SceneObject::Create("Joystick").Add<OnscreenJoyStick>();
    GameLogic::sceneRefs = refs;

    NetEntity& entity = Seat(1);
    entity.AssignControl(*Host().Clients().front());
    // CopyOn gives null until the avatar has reached the guest, so it is tested before HasControl
    // is asked.
    ASSERT_TRUE(RunUntil([&] { return CopyOn(Guest(), entity) && CopyOn(Guest(), entity)->HasControl(); }));
    Step(2);
    PlayerBehavior& onHost = Avatar(entity);
    PlayerBehavior& onGuest = Avatar(*CopyOn(Guest(), entity));

    EXPECT_EQ(onGuest.arrowBase->Parent(), nullptr); // Detached to lie flat under the steered boat.
    EXPECT_EQ(onHost.arrowBase->Parent(), &onHost.Object());
    EXPECT_TRUE(onGuest.myListener);
    EXPECT_FALSE(onHost.myListener);
    EXPECT_EQ(onHost.infoDisplay->Parent(), nullptr); // Every copy's name tag leaves for the scene root.
}

TEST_F(AvatarSetUp, AMordaxKeepsItsHealthBarWhereABoatHidesIt) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& boat = Seat(1);
    NetEntity& mordax = Seat(2);
    // Written before the session steps again, so that it is in place ahead of any set-up that runs
    // on a tick.
    mordax.StateAs<PlayerState>().PlayerInfo.IsShark = true;
    ASSERT_TRUE(RunUntil([&] { return CopyOn(Guest(), boat) && CopyOn(Guest(), mordax); }));
    Step(2);
    EXPECT_FALSE(Avatar(*CopyOn(Guest(), boat)).healthBar->Object().IsActiveSelf());
    EXPECT_TRUE(Avatar(*CopyOn(Guest(), mordax)).healthBar->Object().IsActiveSelf());
    EXPECT_FALSE(Avatar(boat).healthBar->Object().IsActiveSelf());
}
