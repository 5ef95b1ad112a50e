/*
 * Checks the rules for writing replicated properties and what a write sets off. Each property
 * names who may set it, either the owner alone or the owner and the controller, and a refused
 * write returns false, logs a line and leaves the value as it was. An accepted write raises the
 * property's version only when the value really changes, by that type's own comparison. The other
 * tests follow values from the host to the guest: clamped transforms, callbacks by path, and texts
 * too big for one packet's budget.
 */
#include "MatchRoom.h"

namespace {

bool HasLine(const std::vector<std::string>& lines, std::string_view line) {
    return std::ranges::find(lines, line) != lines.end();
}

} // namespace

TEST_F(MatchRoom, OnlyTheOwnerWritesAndTheControllerTurns) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& avatar = GuestAvatar();
    NetEntity& bot = Host().Instantiate(NetTemplateIds::Player);
    NetEntity& data = Host().Instantiate(NetTemplateIds::GameData);
    NetEntity& shark = Host().Instantiate(NetTemplateIds::SharkTarget);
    // The values differ from the 0 that the refused writes below try to set, so a write that
    // slipped through would show.
    data.StateAs<GameState>().GameTime = 120;
    shark.StateAs<SharkState>().Health = 2;
    ASSERT_TRUE(RunUntil([&] { return Guest().FindEntity(shark.NetId()) != nullptr; }));
    auto& ownCopy = CopyOn(Guest(), avatar).StateAs<PlayerState>();
    auto& botCopy = CopyOn(Guest(), bot).StateAs<PlayerState>();
    auto& dataCopy = CopyOn(Guest(), data).StateAs<GameState>();
    auto& sharkCopy = CopyOn(Guest(), shark).StateAs<SharkState>();

    struct Refused {
        std::function<bool()> write;
        std::string line;
    };
    // The guest steers ownCopy, yet may not set its CanMove or PlayerScore: control opens just the
    // properties that allow it. Triggers such as DIED() are refused like any Set. The line names
    // the property without its record, 'SharkScore' and not 'SharkData.SharkScore'.
    const Refused refused[] = {
        {[&] { return dataCopy.GameTime.Set(0); }, "Only the owner can modify: 'GameTime'"},
        {[&] { return dataCopy.SharkData.SharkScore.Set(5); }, "Only the owner can modify: 'SharkScore'"},
        {[&] { return ownCopy.CanMove.Set(true); }, "Only the owner can modify: 'CanMove'"},
        {[&] { return ownCopy.PlayerInfo.PlayerScore.Set(99); }, "Only the owner can modify: 'PlayerScore'"},
        {[&] { return botCopy.XDIR.Set(1); }, "Only the owner and controller can modify: 'XDIR'"},
        {[&] { return botCopy.DIED(); }, "Only the owner and controller can modify: 'DIED'"},
        {[&] { return botCopy.ATTACK(); }, "Only the owner and controller can modify: 'ATTACK'"},
        {[&] { return sharkCopy.Health.Set(0); }, "Only the owner can modify: 'Health'"},
        {[&] { return sharkCopy.YDIR.Set(1); }, "Only the owner and controller can modify: 'YDIR'"},
    };
    for (const Refused& row : refused) {
        EXPECT_FALSE(row.write()) << row.line;
        EXPECT_TRUE(HasLine(Errors(Guest()), row.line)) << row.line;
    }
    EXPECT_EQ(dataCopy.GameTime.Get(), 120);
    EXPECT_EQ(sharkCopy.Health.Get(), 2);
    EXPECT_FALSE(ownCopy.CanMove.Get());

    // The controller's turn is its own: the owner's value goes to the others only.
    EXPECT_TRUE(ownCopy.XDIR.Set(0.25f));
    EXPECT_TRUE(ownCopy.ATTACK());
    avatar.StateAs<PlayerState>().XDIR = 0.75f;
    bot.StateAs<PlayerState>().XDIR = 0.5f;
    RunFor(1);
    EXPECT_EQ(ownCopy.XDIR.Get(), 0.25f);
    EXPECT_EQ(botCopy.XDIR.Get(), 0.5f);
    EXPECT_EQ(Host().IsConnected(), true);
    EXPECT_EQ(CopyOn(Host(), data).StateAs<GameState>().GameTime.Get(), 120);
}

TEST_F(MatchRoom, CopiesOfAvatarsKeepToTheWaterAndTheSharksDoNot) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& bot = Host().Instantiate(NetTemplateIds::Player);
    NetEntity& shark = Host().Instantiate(NetTemplateIds::SharkTarget, nullptr, {1, 2, 3}, Quat::Euler(0, 45, 0));
    // The avatar binds its transform in TestAvatar::Attached. The shark's template has no such
    // behaviour, so the test has to do it.
    shark.StateAs<SharkState>().SharkTransform.Bind(shark.Object());
    const Quat tilted = Quat::Euler(10, 30, 20);
    for (NetEntity* entity : {&bot, &shark}) {
        // Both objects get the same position and tilt, so any difference between the copies comes
        // from the rules of their state types.
        entity->Object().SetLocalPosition({4, 5, 6});
        entity->Object().SetLocalRotation(tilted);
    }
    // The host's {4, 5, 6} has to arrive as {4, 0, 6} for the avatar and unchanged for the shark.
    ASSERT_TRUE(RunUntil([&] {
        NetEntity* copy = Guest().FindEntity(shark.NetId());
        NetEntity* botCopy = Guest().FindEntity(bot.NetId());
        return copy && botCopy && Distance(copy->Object().LocalPosition(), {4, 5, 6}) < 1e-3f &&
               Distance(botCopy->Object().LocalPosition(), {4, 0, 6}) < 1e-3f;
    }));
    // The wait above looks at positions alone, so this gives the rotations time to settle too.
    RunFor(0.5);
    const SceneObject& botCopy = CopyOn(Guest(), bot).Object();
    EXPECT_NEAR(botCopy.LocalPosition().y, 0, 1e-4f);
    EXPECT_NEAR(botCopy.LocalRotation().EulerAngles().x, 0, 1e-2f);
    EXPECT_NEAR(botCopy.LocalRotation().EulerAngles().z, 0, 1e-2f);
    // Of the avatar's rotation only the turn about y survives. The tilts about x and z, checked
    // above, come out as 0.
    EXPECT_NEAR(botCopy.LocalRotation().EulerAngles().y, tilted.EulerAngles().y, 1e-2f);
    const SceneObject& sharkCopy = CopyOn(Guest(), shark).Object();
    EXPECT_NEAR(Distance(sharkCopy.LocalPosition(), {4, 5, 6}), 0, 1e-3f);
    EXPECT_LT(Angle(sharkCopy.LocalRotation(), tilted), 0.1f);
}

TEST_F(MatchRoom, AWriteIsSentOnlyWhenItChangesTheValue) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    auto& state = Host().Instantiate(NetTemplateIds::GameData).StateAs<GameState>();
    // Tells whether a write raised the property's version. Set must return true either way:
    // writing the same value again is accepted, it just marks nothing.
    const auto marks = [](auto& property, auto value) {
        const uint32_t before = property.Store().Version(property.Index());
        EXPECT_TRUE(property.Set(value));
        return property.Store().Version(property.Index()) != before;
    };
    state.GameTime = 30;
    EXPECT_FALSE(marks(state.GameTime, 30.0f));
    // NaN is not equal to itself, so writing it a second time still counts as a change.
    EXPECT_TRUE(marks(state.GameTime, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(marks(state.GameTime, std::numeric_limits<float>::quiet_NaN()));
    state.LevelRotation = 0.0f;
    // Zero and minus zero compare equal, so going from one to the other marks nothing.
    EXPECT_FALSE(marks(state.LevelRotation, -0.0f));

    // Texts compare by what they say.
    PlayerInfo& slot = state.PlayerScores[2];
    slot.PlayerName = "Player_3";
    EXPECT_FALSE(marks(slot.PlayerName, std::string("Player_") + "3"));
    EXPECT_TRUE(marks(slot.PlayerName, std::string("Player_4")));
    slot.PlayerColor = Color{0.5f, 0.5f, 0.5f, 1};
    // Colours are compared with a tolerance: 0.000001 off is the same colour, 0.1 off is a new
    // one.
    EXPECT_FALSE(marks(slot.PlayerColor, Color{0.500001f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(marks(slot.PlayerColor, Color{0.6f, 0.5f, 0.5f, 1}));

    PlayerCommandInput& input = PlayerCommand::Create(Host());
    input.MoveDirection = Vec3{1, 0, 0};
    // Directions have a tolerance as well: 0.000005 off counts as equal, 0.001 off as a change.
    EXPECT_FALSE(marks(input.MoveDirection, Vec3{1.000005f, 0, 0}));
    EXPECT_TRUE(marks(input.MoveDirection, Vec3{1.001f, 0, 0}));

    // Replacing a trigger's callback is local.
    auto& shark = Host().Instantiate(NetTemplateIds::SharkTarget).StateAs<SharkState>();
    const uint32_t dashes = shark.Properties().Version(6);
    shark.OnDASH() = [] {};
    EXPECT_EQ(shark.Properties().Version(6), dashes);

    // A text whose count would not fit the wire is refused, and the old one stands.
    const std::string tooLong(65536, 'x');
    EXPECT_FALSE(slot.PlayerNickname.Set(tooLong));
    EXPECT_EQ(slot.PlayerNickname.Get(), "");
    EXPECT_FALSE(Errors(Host()).empty());
}

TEST_F(MatchRoom, CallbacksRunForThePathsThatChanged) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& data = Host().Instantiate(NetTemplateIds::GameData);
    ASSERT_TRUE(RunUntil([&] { return Guest().FindEntity(data.NetId()) != nullptr; }));
    // Runs once for the owner's own state and once for the guest's copy. The writes are made on
    // the host in both rounds.
    for (Session* session : {&Host(), &Guest()}) {
        RunFor(0.1); // What was changed for the session before has reached this one before it listens.
        auto& state = CopyOn(*session, data).StateAs<GameState>();
        std::vector<int> slots;
        int sharkScores = 0, sharkData = 0;
        // The subscriptions are declared after the counters they capture by reference, so they are
        // destroyed before them at the end of a round.
        const Subscription onSlots = state.AddCallback("PlayerScores[]", [&](const PropertyChange& change) {
            slots.insert(slots.end(), change.arrayIndices.begin(), change.arrayIndices.end());
        });
        const Subscription onShark = state.AddCallback("SharkData.SharkScore", [&] { ++sharkScores; });
        const Subscription onRecord = state.AddCallback("SharkData", [&] { ++sharkData; });

        auto& owned = data.StateAs<GameState>();
        // Adds to the current score instead of setting a fixed one. In the second round a fixed
        // score would equal what the first round left, and a write that changes nothing would run
        // no callback.
        owned.PlayerScores[3].PlayerScore = owned.PlayerScores[3].PlayerScore + 10;
        ASSERT_TRUE(RunUntil([&] { return !slots.empty(); }));
        EXPECT_EQ(slots, std::vector<int>{3});
        EXPECT_EQ(sharkScores, 0);

        // A change to SharkLevel is one to the record "SharkData" as well, so that callback runs.
        // The one on "SharkData.SharkScore" has to stay quiet.
        owned.SharkData.SharkLevel = owned.SharkData.SharkLevel + 1;
        ASSERT_TRUE(RunUntil([&] { return sharkData > 0; }));
        EXPECT_EQ(sharkScores, 0);
    }
}

TEST_F(MatchRoom, ATextLargerThanAPacketsBudgetStillArrives) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& data = Host().Instantiate(NetTemplateIds::GameData);
    auto& state = data.StateAs<GameState>();
    const std::string nickname(200, 'n'); // 1,600 bits, past the 512 of one packet.
    for (int seat = 0; seat < GameState::seats; ++seat) {
        // Each nickname ends in its seat number, so texts that landed in the wrong slot would be
        // noticed.
        state.PlayerScores[static_cast<size_t>(seat)].PlayerNickname = nickname + std::to_string(seat);
        state.PlayerScores[static_cast<size_t>(seat)].PlayerScore = seat;
    }
    ASSERT_TRUE(RunUntil([&] {
        NetEntity* copy = Guest().FindEntity(data.NetId());
        return copy && copy->StateAs<GameState>().PlayerScores[7].PlayerNickname.Get() == nickname + "7";
    }));
    // The wait above watches one seat's text. The others may still be on their way, so they get a
    // moment more before all are compared.
    RunFor(0.5);
    const auto& copy = CopyOn(Guest(), data).StateAs<GameState>();
    for (size_t seat = 0; seat < GameState::seats; ++seat) {
        EXPECT_EQ(copy.PlayerScores[seat].PlayerNickname.Get(), nickname + std::to_string(seat));
        EXPECT_EQ(copy.PlayerScores[seat].PlayerScore.Get(), static_cast<int32_t>(seat));
    }
}
