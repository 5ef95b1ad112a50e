/*
 * Pins down when and in which order behaviours and listeners are told of things: attaching,
 * control, changed properties and events. Boats and recorders write each moment to a list, and the
 * tests compare those lists before and after a step. On the host, attaching happens inside the
 * call, while property callbacks and events wait for the step.
 */
#include "Room.h"

using namespace ReplicationTests;

using testing::ElementsAre;

TEST_F(Room, TheHostAttachesInsideTheCreatingCall) {
    AddPeer();
    Host().StartSinglePlayer();
    NetEntity& boat = Host().Instantiate(boatTemplate);
    EXPECT_TRUE(boat.IsAttached());
    EXPECT_TRUE(boat.IsOwner());
    // No "start" yet: it comes with the first step, and none has run.
    EXPECT_THAT(boat.Object().Get<Boat>().moments, ElementsAre("wake", "attach score=0"));
    EXPECT_TRUE(RecorderOf(Host()).Saw("entity attached"));
}

TEST_F(Room, AGuestWakesTakesTheStateAttachesGainsControlAndStartsInThatOrder) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& boat = Host().Instantiate(boatTemplate);
    // Written before any step, so the guest's copy already has the 5 when it attaches, as "attach
    // score=5" shows.
    boat.StateAs<BoatState>().Captain.Score = 5;
    boat.AssignControl(*Host().Clients()[0]);
    ASSERT_TRUE(RunUntil([&] { return Guest(0).FindEntity(boat.NetId()); }));
    Step(2);
    NetEntity& copy = *Guest(0).FindEntity(boat.NetId());
    // The state is in before attach; callbacks follow for what differs from the defaults, once the copy has started.
    EXPECT_THAT(copy.Object().Get<Boat>().moments,
                ElementsAre("wake", "attach score=5", "control gained", "start", "callback Captain"));
    const auto& moments = RecorderOf(Guest(0)).moments;
    const auto at = [&](std::string_view moment) { return std::ranges::find(moments, moment) - moments.begin(); };
    EXPECT_LT(at("entity attached"), at("control of entity gained"));
    EXPECT_LT(at("control of entity gained"), at("entity received"));
}

TEST_F(Room, PropertyCallbacksRunAfterTheTickOnceForEachChangedPath) {
    AddPeer();
    Host().StartSinglePlayer();
    NetEntity& boat = Host().Instantiate(boatTemplate);
    auto& state = boat.StateAs<BoatState>();
    auto& moments = boat.Object().Get<Boat>().moments;
    // Drops "wake" and "attach", which came with the creation.
    moments.clear();
    state.Captain.Score = 1;
    state.Captain.Score = 2;
    state.Captain.Name = "Ahab";
    state.Seats[1].Score = 3;
    EXPECT_TRUE(moments.empty()) << "not inside the write";
    Step();
    // Three writes below Captain give one callback for it. The write to Seats[1] is reported by
    // the array's path and the index 1.
    EXPECT_THAT(moments, ElementsAre("start", "callback Captain", "callback Seats[] 1"));
    moments.clear();
    state.Captain.Score = 2; // Unchanged.
    Step();
    EXPECT_TRUE(moments.empty());
}

TEST_F(Room, EventsAreQueuedAlsoForTheSendersOwnListeners) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    auto& announce = Host().CreateEvent<Announce>();
    announce.Number = 7;
    announce.Send();
    // Sending only queues the event, even for the host's own listeners, who hear it in the next
    // step.
    EXPECT_TRUE(RecorderOf(Host()).announced.empty());
    Step();
    EXPECT_THAT(RecorderOf(Host()).announced, ElementsAre(7));
    ASSERT_TRUE(RunUntil([&] { return !RecorderOf(Guest(0)).announced.empty(); }));
    // Leaves time for a second delivery, which would make the list longer than the one 7.
    RunFor(1);
    EXPECT_THAT(RecorderOf(Guest(0)).announced, ElementsAre(7));

    // Sent only to the host, and raised by a guest: the guest does not hear its own.
    Guest(0).CreateEvent<Loaded>(EventTargets::GlobalOnlyServer).Send();
    ASSERT_TRUE(RunUntil([&] { return RecorderOf(Host()).loaded == 1; }));
    EXPECT_EQ(RecorderOf(Guest(0)).loaded, 0);
}

TEST_F(Room, EntityEventsReachTheBehavioursThatTheirTargetsName) {
    ASSERT_NO_FATAL_FAILURE(Open(2));
    NetEntity& boat = Host().Instantiate(boatTemplate);
    boat.AssignControl(*Host().Clients()[0]);
    // The order of the host's clients need not be that of the guests, so the test waits until
    // either has control and then asks which one it is.
    ASSERT_TRUE(RunUntil([&] {
        return Guest(0).FindEntity(boat.NetId()) && Guest(1).FindEntity(boat.NetId()) &&
               (Guest(0).FindEntity(boat.NetId())->HasControl() || Guest(1).FindEntity(boat.NetId())->HasControl());
    }));
    Session& controller = Guest(0).FindEntity(boat.NetId())->HasControl() ? Guest(0) : Guest(1);
    Session& other = &controller == &Guest(0) ? Guest(1) : Guest(0);
    const auto on = [&](Session& session) -> Boat& { return session.FindEntity(boat.NetId())->Object().Get<Boat>(); };
    Host().CreateEvent<Note>(&boat, EventTargets::OnlyController).Send();
    // The event names the controller's own copy of the boat. Of the three peers, the host and the
    // other guest get the boost, and the controller that sent it does not.
    controller.CreateEvent<Boost>(controller.FindEntity(boat.NetId()), EventTargets::EveryoneExceptController).Send();
    RunFor(2);
    EXPECT_EQ(on(Host()).notes.size(), 0u);
    EXPECT_EQ(on(controller).notes.size(), 1u);
    EXPECT_EQ(on(other).notes.size(), 0u);
    EXPECT_EQ(on(Host()).boosts, 1);
    EXPECT_EQ(on(controller).boosts, 0);
    EXPECT_EQ(on(other).boosts, 1);
}
