/*
 * Follows sessions from start to end: starting, refusing, timing out, shutting down and starting
 * again, and what becomes of entities, listeners and scenes on the way. The tests act on a host or
 * guest of a Room, step the engine, and then read the recorders' moments, because most outcomes
 * arrive in a later step than the call that caused them. Waits use RunUntil where the number of
 * steps does not matter, and fixed steps or times where it does.
 */
#include "Room.h"

using namespace ReplicationTests;

using testing::ElementsAre;

TEST_F(Room, AStartIsDoneOnALaterStepAndAStartWhileRunningEndsTheFirst) {
    AddPeer();
    Host().StartSinglePlayer();
    EXPECT_FALSE(RecorderOf(Host()).Saw("start done"));
    Step();
    // ElementsAre compares the whole list, so an extra or repeated moment fails too.
    EXPECT_THAT(RecorderOf(Host()).moments, ElementsAre("start done"));
    Host().StartSinglePlayer();
    Step();
    // The second start first ends the running session, hence a shutdown between the two starts.
    EXPECT_THAT(RecorderOf(Host()).moments, ElementsAre("start done", "shutdown begin", "start done"));
}

TEST_F(Room, ShutdownLeavesTheEntitiesInTheSceneWithTheirLastState) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& boat = Host().Instantiate(boatTemplate);
    boat.StateAs<BoatState>().Captain.Score = 4;
    ASSERT_TRUE(RunUntil([&] { return Guest(0).FindEntity(boat.NetId()); }));
    Step(2);
    // The reference is used again after both sessions have ended, which works because the shutdown
    // detaches the entity and leaves its object in the scene.
    NetEntity& copy = *Guest(0).FindEntity(boat.NetId());
    bool isDone = false;
    Host().OnShutdownDone([&] { isDone = true; });
    Host().Shutdown();
    EXPECT_TRUE(Host().IsRunning()) << "until the shutdown phase of this step";
    Step();
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(Host().IsRunning());
    EXPECT_FALSE(boat.IsAttached());
    EXPECT_EQ(boat.StateAs<BoatState>().Captain.Score.Get(), 4);
    EXPECT_EQ(boat.Object().Get<Boat>().moments.back(), "detach");
    // Nothing is called on the guest: it stops because its host has gone, and its copy keeps the
    // score of 4 as well.
    ASSERT_TRUE(RunUntil([&] { return !Guest(0).IsRunning(); }));
    EXPECT_TRUE(RecorderOf(Guest(0)).Saw("disconnected"));
    EXPECT_EQ(copy.StateAs<BoatState>().Captain.Score.Get(), 4);
}

TEST_F(Room, ASilentPeerIsDroppedAfterTenSeconds) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // Loses every message from here on, so neither side hears the other, though no one has left.
    network.conditions.loss = 1;
    RunFor(9);
    EXPECT_EQ(Host().Clients().size(), 1u);
    // 9 and 2 make 11 seconds of silence, just past the limit of 10. Each side finds this out for
    // itself, as no message could tell it.
    RunFor(2);
    EXPECT_TRUE(Host().Clients().empty());
    EXPECT_TRUE(RecorderOf(Host()).Saw("disconnected"));
    EXPECT_FALSE(Guest(0).IsRunning());
    EXPECT_TRUE(RecorderOf(Guest(0)).Saw("disconnected"));
}

TEST_F(Room, PeersThatDoNotPlayByTheSameRulesAreRefused) {
    struct Case {
        std::string name;
        std::function<void(Session&)> change;
        std::string reason;
    };
    // Each case changes one thing from the defaults that the host runs with. The host's own choice
    // has to come last, because refuseAll stays set and would refuse the guests of the cases after
    // it.
    const Case cases[] = {
        {"tick rate", [](Session& guest) { guest.rules.tickRate = 30; }, "ticks 30 times a second, not 60"},
        {"tuning", [](Session& guest) { guest.rules.matchTuning = 99; }, "plays by other match tuning"},
        {"the host's choice", [this](Session&) { RecorderOf(Host()).refuseAll = true; }, "the host refused"},
    };
    ASSERT_NO_FATAL_FAILURE(Open(0));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Peer& guest = AddPeer();
        test.change(*guest.session);
        ASSERT_NO_FATAL_FAILURE(Join(guest));
        ASSERT_TRUE(RunUntil([&] { return !guest.session->IsRunning(); }));
        EXPECT_TRUE(guest.recorder->Saw("refused: " + test.reason));
        // Time for a late connection to show itself before the host is checked for having seen
        // none.
        RunFor(3);
        EXPECT_TRUE(Host().Clients().empty());
        EXPECT_FALSE(RecorderOf(Host()).Saw("connected"));
    }
}

TEST_F(Room, JoiningARoomThatIsNotThereIsReportedToTheGuest) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    Peer& guest = AddPeer();
    guest.session->StartClient();
    Step(3);
    // Made by hand instead of taken from Sessions(), so that the guest asks for a name that no
    // host has announced.
    SessionInfo nowhere;
    nowhere.hostName = "Nowhere";
    guest.session->Connect(nowhere, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !guest.session->IsRunning(); }));
    EXPECT_TRUE(guest.recorder->Saw("session failed: no room has that name"));
}

TEST_F(Room, AnEntityWhoseObjectIsInactiveStaysAttachedAndGetsNoTicks) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& boat = Host().Instantiate(boatTemplate);
    boat.AssignControl(*Host().Clients()[0]);
    ASSERT_TRUE(RunUntil([&] {
        NetEntity* copy = Guest(0).FindEntity(boat.NetId());
        return copy && copy->HasControl();
    }));
    NetEntity& copy = *Guest(0).FindEntity(boat.NetId());
    // The steering is set before the object goes inactive and stays set, so only the missing ticks
    // keep the boat in place. Once active again, it moves forward with nothing else changed.
    copy.Object().Get<Boat>().steering = Vec3::forward;
    copy.Object().SetActive(false);
    RunFor(1);
    EXPECT_TRUE(copy.IsAttached());
    EXPECT_EQ(copy.Object().LocalPosition(), Vec3::zero);
    copy.Object().SetActive(true);
    RunFor(1);
    EXPECT_GT(copy.Object().LocalPosition().z, 5);
}

TEST_F(Room, TheListenersThatTheGameNamesAreAddedForTheirRoleAtTheStart) {
    const auto made = [](const Session& session) {
        return std::ranges::count_if(Scenes::FindAll<Recorder>(), [&](Recorder* recorder) {
            // The name tells a listener made by the session from the room's own recorder of the
            // same session, whose object is called "Recorder".
            return recorder->session == &session && recorder->Object().name == "NetworkListener";
        });
    };
    // The room is opened by hand because the listeners must be in the environment before the host
    // starts, and Open would add and start the host in one go.
    AddPeer().session->environment.listeners = {GlobalListenerClass::Of<Recorder>(ListenerRole::ClientOnly)};
    Host().StartHost();
    Step(2);
    Host().SetSessionInfo("Room", nullptr);
    Step(2);
    Peer& guest = AddPeer();
    guest.session->environment.listeners = Host().environment.listeners;
    ASSERT_NO_FATAL_FAILURE(Join(guest));
    EXPECT_EQ(made(Host()), 0);
    EXPECT_EQ(made(*guest.session), 1);
    guest.session->Shutdown();
    Step(2);
    EXPECT_EQ(made(*guest.session), 0) << "it goes with the session";
}

TEST_F(Room, ACopyThatEndsOnAGuestFirstLetsTheHostGoOnWritingItAndRemoveItLater) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& boat = Host().Instantiate(boatTemplate);
    ASSERT_TRUE(RunUntil([&] { return Guest(0).FindEntity(boat.NetId()); }));
    ::Destroy(Guest(0).FindEntity(boat.NetId())->Object());
    // The host is not told that the copy is gone. It goes on to write the score and then to
    // destroy the boat, and the guest must take both for an entity that it no longer has, without
    // losing the connection.
    Step();
    EXPECT_EQ(Guest(0).FindEntity(boat.NetId()), nullptr);
    boat.StateAs<BoatState>().Captain.Score = 3;
    RunFor(1);
    Host().Destroy(boat);
    RunFor(1);
    EXPECT_TRUE(Guest(0).IsConnected());
    EXPECT_EQ(Host().Clients().size(), 1u);
}

// As the game does: a refused guest plays on alone, started from inside the moment that told it.
class PlayAloneWhenRefused : public Recorder {
public:
    // Starts a new session while the old one is still in the middle of telling its listeners about
    // the refusal.
    void ConnectRefused(std::string_view reason) override {
        Recorder::ConnectRefused(reason);
        session->StartSinglePlayer();
    }
};

TEST_F(Room, AStartFromInsideAMomentEndsTheOldSessionCleanly) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    RecorderOf(Host()).refuseAll = true;
    Peer& guest = AddPeer();
    Session* session = guest.session.get();
    // A second listener on the guest's session, beside the recorder that AddPeer made.
    auto& alone =
        SceneObject::Create("Alone").AddWith<PlayAloneWhenRefused>([&](auto& made) { made.session = session; });
    ASSERT_NO_FATAL_FAILURE(Join(guest));
    ASSERT_TRUE(RunUntil([&] { return session->IsSinglePlayer(); }));
    // Long enough for anything left of the refused session to end the new one, which must still be
    // running afterwards.
    RunFor(3);
    EXPECT_TRUE(session->IsSinglePlayer());
    EXPECT_TRUE(alone.Saw("start done"));
}

// The room's environment maps "Arena" to 3 on the host and 3 back to "Arena" on the guest.
// "Nowhere" has no index, so LoadScene throws.
TEST_F(Room, TheHostLoadsASceneForEveryPeerByItsIndex) {
    Scenes::Register("Arena", [](Scene& scene) { scene.Add("Buoy"); });
    ASSERT_NO_FATAL_FAILURE(Open(1));
    Host().LoadScene("Arena");
    ASSERT_TRUE(RunUntil([&] { return RecorderOf(Guest(0)).Saw("loaded Arena"); }));
    EXPECT_TRUE(RecorderOf(Host()).Saw("loading Arena"));
    EXPECT_TRUE(RecorderOf(Host()).Saw("loaded Arena"));
    EXPECT_TRUE(Guest(0).IsConnected());
    EXPECT_THROW(Host().LoadScene("Nowhere"), NetError) << "only the scenes of the table";
}
