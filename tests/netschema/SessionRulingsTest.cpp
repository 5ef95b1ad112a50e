/*
 * Runs host and guest sessions against each other and checks what each side accepts, from
 * registrations and events to commands and the room token. Nothing crosses between sessions until
 * time is run with Step, RunFor or RunUntil, so remote copies are checked only after one of these.
 * Open is wrapped in ASSERT_NO_FATAL_FAILURE because a fatal failure inside a helper returns from
 * the helper alone, and the test would go on without a room. The forged event types serve one
 * test, whose extra peer registers them through ForgedSetup.
 */
#include "MatchRoom.h"

namespace {

// What a changed guest might build: the host's events under their own ids and keys, raised by anyone.
class ForgedSharkSelection final : public NetEvent {
public:
    // Id and key are taken from the real type, so the forged event stays its match if either
    // changes.
    static constexpr NetTypeId typeId = ServerSharkSelection::typeId;
    static constexpr std::string_view typeKey = ServerSharkSelection::typeKey;
    static constexpr std::string_view typeName = "ServerSharkSelection";
    static constexpr NetKind kind = NetKind::Event;
    EntityProperty EntityToTransform;
    Property<float> Size;
    // Same properties, names and order as the real event, so that both sides agree on the layout
    // and the raiser is what differs.
    static void Describe(Layout<ForgedSharkSelection>& layout) {
        layout.Add(&ForgedSharkSelection::EntityToTransform, "EntityToTransform");
        layout.Add(&ForgedSharkSelection::Size, "Size");
    }
};

// The counterpart raised on an entity; the selection above is raised without one.
class ForgedExperience final : public NetEvent {
public:
    static constexpr NetTypeId typeId = GiveExperienceEvent::typeId;
    static constexpr std::string_view typeKey = GiveExperienceEvent::typeKey;
    static constexpr std::string_view typeName = "GiveExperienceEvent";
    static constexpr NetKind kind = NetKind::Event;
    Property<int32_t> Experience;
    static void Describe(Layout<ForgedExperience>& layout) { layout.Add(&ForgedExperience::Experience, "Experience"); }
};

// Walks the real registrations and swaps the two forged types in at their places, so that count
// and order stay those of an ordinary peer. Adding them after a full setup would register two
// types under one id. The factories outlive the local registry, which only refers to them.
void ForgedSetup(NetRegistry& registry) {
    NetRegistry real;
    NetSchemaRegistry::EnvironmentSetup(real);
    for (const NetFactory* factory : real.Factories())
        if (factory->TypeId() == ForgedSharkSelection::typeId)
            registry.Register(TypeFactory<ForgedSharkSelection>::Instance());
        else if (factory->TypeId() == ForgedExperience::typeId)
            registry.Register(TypeFactory<ForgedExperience>::Instance());
        else
            registry.Register(*factory);
}

// Copies the names into strings, so that the first list can still be compared after the shutdown
// has emptied the registry.
std::vector<std::string> NamesOf(const Session& session) {
    std::vector<std::string> names;
    for (const NetFactory* factory : session.Registry().Factories())
        names.push_back(factory->Name());
    return names;
}

} // namespace

TEST_F(MatchRoom, EverySessionStartsWithTheSameRegistrations) {
    Session& session = *AddPeer().session;
    session.StartSinglePlayer();
    const std::vector<std::string> first = NamesOf(session);
    // The 24 network types less the two command parts, which are not registered by themselves.
    ASSERT_EQ(first.size(), 22u);
    session.Shutdown();
    // The registry is looked at a step after the shutdown. Were it not emptied, the second start
    // would add to the old entries and the lists would differ.
    Step();
    EXPECT_TRUE(session.Registry().Factories().empty());
    session.StartHost();
    EXPECT_EQ(NamesOf(session), first);
    EXPECT_EQ(session.Registry().Find(GameState::typeId), &TypeFactory<GameState>::Instance());
    // Asked after the second start, so a numbering that ran on from the first session would show.
    EXPECT_EQ(session.tokens.IdOf(PlayerLoadoutToken()), 2);
}

TEST_F(MatchRoom, TheHostChecksTheRaiserOfWhatArrivesAgainstItsRealSender) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& avatar = GuestAvatar();
    Peer& changed = AddPeer(ForgedSetup);
    changed.session->StartClient();
    // front() below needs at least one entry, and the list fills only as time runs.
    ASSERT_TRUE(RunUntil([&] { return !changed.session->Sessions().empty(); }));
    changed.session->Connect(changed.session->Sessions().front(), nullptr);
    // Being connected is not enough: the experience event is raised on this peer's copy of the
    // avatar, which has to exist first.
    ASSERT_TRUE(RunUntil([&] { return changed.session->Server() && changed.session->FindEntity(avatar.NetId()); }));
    Session& forger = *changed.session;

    // Passes the changed guest's own checks, and none of the host's.
    auto& selection = forger.CreateEvent<ForgedSharkSelection>();
    selection.Size = 3;
    selection.Send();
    auto& experience = forger.CreateEvent<ForgedExperience>(forger.FindEntity(avatar.NetId()));
    experience.Experience = 1000;
    experience.Send();
    // Gives the events time to arrive. The checks that follow expect silence and would prove
    // nothing straight after sending.
    RunFor(1);

    EXPECT_EQ(Heard(Host()), std::vector<std::string>{});
    EXPECT_EQ(Heard(Guest()), std::vector<std::string>{});
    // The experience event was aimed at the avatar, so its listeners are checked too, on the host
    // and on the honest guest's copy.
    EXPECT_TRUE(avatar.Object().Get<TestAvatar>().experience.empty());
    EXPECT_TRUE(CopyOn(Guest(), avatar).Object().Get<TestAvatar>().experience.empty());

    // The honest guest plays on, and still hears the host.
    ServerSharkSelection& real = ServerSharkSelection::Create(Host());
    // Size is 2 here and 3 in the forged event, so the text heard at the end shows which one came
    // through. The entity is left unset and prints as nothing.
    real.Size = 2;
    real.Send();
    ASSERT_TRUE(RunUntil([&] { return !Heard(Guest()).empty(); }));
    EXPECT_EQ(Heard(Guest()), std::vector<std::string>{"[ServerSharkSelection EntityToTransform= Size=2]"});
}

TEST_F(MatchRoom, EventsMarkedUnreliableStillArriveEveryOneInOrder) {
    // Set before the room opens, so joining goes over the same poor network as the events.
    network.conditions = {.loss = 0.5, .delay = 0.1, .jitter = 0.05, .duplication = 0.3};
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& avatar = GuestAvatar();
    std::vector<int32_t> sent;
    for (int32_t amount = 1; amount <= 40; ++amount) {
        GiveExperienceEvent& given = GiveExperienceEvent::Create(&avatar);
        // Without this the test could pass merely because the event had become reliable by
        // default.
        ASSERT_EQ(given.reliability, Reliability::Unreliable);
        given.Experience = amount;
        given.Send();
        sent.push_back(amount);
        Step();
    }
    const TestAvatar& copy = CopyOn(Guest(), avatar).Object().Get<TestAvatar>();
    // Waits for at least forty, so that a surplus ends the wait and is then reported by the
    // comparison.
    ASSERT_TRUE(RunUntil([&] { return copy.experience.size() >= sent.size(); }, 30));
    // Leaves time for late duplicates. One accepted repeat would make 41 entries and fail the
    // exact match.
    RunFor(1);
    EXPECT_EQ(copy.experience, sent);
    EXPECT_EQ(avatar.Object().Get<TestAvatar>().experience, sent); // The host's own listeners hear it too.
}

TEST_F(MatchRoom, TheOwnerRunsAGuestsCommandWithoutHeightAndNonFiniteNumbersAsZero) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& avatar = GuestAvatar();
    auto& owned = avatar.Object().Get<TestAvatar>();
    auto& steered = CopyOn(Guest(), avatar).Object().Get<TestAvatar>();

    steered.steering = {0.5f, 9, -0.5f};
    // Commands with zero steering may run before the new one arrives, so it waits for the first
    // that isn't zero. The 9 given as height must come out as 0.
    ASSERT_TRUE(RunUntil([&] { return !owned.executed.empty() && owned.executed.back() != Vec3{}; }));
    EXPECT_EQ(owned.executed.back(), (Vec3{0.5f, 0, -0.5f}));

    steered.steering = {std::numeric_limits<float>::quiet_NaN(), 0, std::numeric_limits<float>::infinity()};
    // Commands with the old steering may still be on their way after the clear, so only the last
    // one is judged, half a second later.
    owned.executed.clear();
    RunFor(0.5);
    ASSERT_FALSE(owned.executed.empty());
    EXPECT_EQ(owned.executed.back(), Vec3{});
    // The bad numbers cost the guest its movement, not its connection.
    EXPECT_TRUE(Guest().IsConnected());
}

TEST_F(MatchRoom, ACommandMadeThroughTheRegistryCarriesBothParts) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    PlayerCommandInput& input = PlayerCommand::Create(Host());
    // Create hands out the input part, and Command leads from it to the command that holds it. The
    // address check shows that the input is the command's own member and not a copy.
    PlayerCommand& command = input.Command();
    EXPECT_EQ(&command.Input, &input);
    command.Result.Position = {1, 0, 2};
    command.Result.Rotation = Quat::Euler(0, 90, 0);
    EXPECT_EQ(command.Result.Position.Get(), (Vec3{1, 0, 2}));
    EXPECT_EQ(input.SpeedPercentage.Get(), 0);
    EXPECT_EQ(command.Factory().TypeId(), PlayerCommand::typeId);
}

TEST_F(MatchRoom, TheRoomListShowsTheHostsRoomToken) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    ASSERT_FALSE(Guest().Sessions().empty());
    // The list holds tokens by a base type, so the cast is what shows that the host's room token
    // arrived as its real type. It gives null for any other, hence the fatal check before use.
    const auto* room = dynamic_cast<const RoomProtocolToken*>(Guest().Sessions().front().token.get());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->region, "");
    EXPECT_EQ(room->status, "quickmatch");
}
