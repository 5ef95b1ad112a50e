/*
 * Checks the schema's rules on a host with two guests: who may write a property, who receives it,
 * who may raise an event, and what counts as a change. The first two tests need no session and ask
 * the change test and the type layouts directly. The others use the Rules fixture, which sorts the
 * guests into `controller` and `other`, writes on one peer's state through On, runs the room and
 * reads the result on another peer.
 */
#include "Room.h"

using namespace ReplicationTests;

namespace {

// A log sink that appends to a vector it does not own. Debug lines are dropped; the other levels
// are kept without their level, so a test matches on the text alone.
struct LineKeeper {
    std::vector<std::string>* lines;
    void Info(std::string_view line) const { lines->emplace_back(line); }
    void Debug(std::string_view) const {}
    void Warn(std::string_view line) const { lines->emplace_back(line); }
    void Error(std::string_view line) const { lines->emplace_back(line); }
    void Dispose() {}
};

} // namespace

TEST(PropertyChanges, FollowEachKindsOwnTest) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        PropertyValue before, after;
        bool counts;
    };
    // NaN never equals itself, so NaN to NaN counts, while 0 and -0 compare equal and do not.
    // Vectors, colours and rotations have a tolerance: a z of 3.000001 against 3 is no change, 3.1
    // is one.
    const Case cases[] = {
        {1.0f, 1.0f, false},
        {nan, nan, true},
        {0.0f, -0.0f, false},
        {int32_t{3}, int32_t{4}, true},
        {std::string("Ahab"), std::string("Ahab"), false},
        {std::string("Ahab"), std::string("ahab"), true},
        {Vec3{1, 2, 3}, Vec3{1, 2, 3.000001f}, false},
        {Vec3{1, 2, 3}, Vec3{1, 2, 3.1f}, true},
        {Color{1, 0, 0, 1}, Color{1, 0, 0, 0.999999f}, false},
        {Quat{}, Quat::Euler(0, 0.01f, 0), false},
        {Quat{}, Quat::Euler(0, 5, 0), true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CountsAsChange(test.before, test.after), test.counts) << ValueText(test.before);
}

TEST(PropertyLayouts, NumberNestedGroupsAndArraysInOrderWithTheirPaths) {
    const TypeLayout& layout = TypeFactory<BoatState>::Instance().Layout();
    // Place takes index 0, Captain 1 to 3, the two seats 4 to 6 and 7 to 9, and Hit to Secret 10
    // to 15. The highest index, 15, would fit in four binary digits; the count, 16, needs five.
    ASSERT_EQ(layout.Count(), 16);
    EXPECT_EQ(layout.IndexWidth(), 5);
    EXPECT_EQ(layout.properties[1].path, "Captain.Score");
    EXPECT_EQ(layout.properties[4].path, "Seats[].Score");
    EXPECT_EQ(layout.properties[7].path, "Seats[].Score");
    // Both seats share the path "Seats[].Score"; only the array index tells them apart. Property 7
    // is the first one of the second seat, hence index 1.
    EXPECT_EQ(layout.properties[7].arrayIndices, std::vector{1});
    EXPECT_EQ(layout.properties[7].groupPaths, std::vector<std::string>{"Seats[]"});
    EXPECT_EQ(layout.properties[10].settings.name, "Hit");
    EXPECT_EQ(TypeFactory<Steer>::Instance().Layout().properties[1].path, "Result.Position");
    EXPECT_TRUE(TypeFactory<Steer>::Instance().Layout().properties[1].isResult);
}

class Rules : public Room {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Open(2));
        // The host and both guests write into the same vector, so a kept line does not say which
        // peer it came from.
        for (Peer& peer : peers)
            peer.session->log.Add(LineKeeper{&lines});
        boat = &Host().Instantiate(boatTemplate);
        boat->AssignControl(*Host().Clients()[0]);
        // Both guests must have their copy before a test starts, because On dereferences the
        // lookup without a check.
        ASSERT_TRUE(RunUntil([&] {
            return Guest(0).FindEntity(boat->NetId()) && Guest(1).FindEntity(boat->NetId()) &&
                   (Guest(0).FindEntity(boat->NetId())->HasControl() ||
                    Guest(1).FindEntity(boat->NetId())->HasControl());
        }));
        // The host's first client need not be Guest(0), so the guest that got control is found by
        // asking its copy.
        controller = Guest(0).FindEntity(boat->NetId())->HasControl() ? &Guest(0) : &Guest(1);
        other = controller == &Guest(0) ? &Guest(1) : &Guest(0);
    }

    BoatState& On(Session& session) { return session.FindEntity(boat->NetId())->StateAs<BoatState>(); }

    std::vector<std::string> lines;
    NetEntity* boat = nullptr;
    Session* controller = nullptr;
    Session* other = nullptr;
};

TEST_F(Rules, WritesWithoutAuthorityAreRefusedWithOneLine) {
    On(*controller).CanMove = true;
    On(*other).Turn = 0.5f;
    EXPECT_FALSE(On(*controller).CanMove.Get());
    EXPECT_EQ(On(*other).Turn.Get(), 0);
    // A superset, since the sessions may log other lines as well.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Only the owner can modify: 'CanMove'",
                                              "Only the owner and controller can modify: 'Turn'"}));
    // Hit is not declared for the controller or the others to raise, so the call reports false
    // here and nothing is thrown.
    EXPECT_FALSE(On(*other).Hit());
    On(*controller).Turn = 0.25f; // The controller may, and keeps its own.
    EXPECT_EQ(On(*controller).Turn.Get(), 0.25f);
}

TEST_F(Rules, WhatOnlyTheOthersGetNeverReachesTheController) {
    // Secret is declared ToOthers: the host's 3 goes to the other guest and passes by the
    // controller, whose own 7 stays.
    On(*controller).Secret = 7;
    On(Host()).Secret = 3;
    On(Host()).Heading = Vec3{1, 5, 2};
    RunFor(2);
    EXPECT_EQ(On(*controller).Secret.Get(), 7);
    EXPECT_EQ(On(*other).Secret.Get(), 3);
    EXPECT_EQ(On(*other).Heading.Get(), (Vec3{1, 0, 2})) << "y is left out";
}

TEST_F(Rules, ATextTooLongToCountFailsAndALongOneTravelsAlone) {
    auto& name = On(Host()).Captain.Name;
    // 70000 is above 65535, the largest count a text can carry. Set reports the failure and the
    // old, empty value stays.
    EXPECT_FALSE(name.Set(std::string(70000, 'a')));
    EXPECT_EQ(name.Get(), "");
    const std::string long_(1000, 'b'); // Twice the budget of a state packet, with fifteen others beside it.
    name = long_;
    // Small changes made together with the long text must still arrive and not wait behind it for
    // good.
    for (size_t seat = 0; seat < 2; ++seat)
        On(Host()).Seats[seat].Score = 9;
    RunFor(2);
    EXPECT_EQ(On(*other).Captain.Name.Get(), long_);
    EXPECT_EQ(On(*other).Seats[1].Score.Get(), 9);
}

TEST_F(Rules, EventsCheckWhoRaisesThem) {
    NetEntity& copy = *other->FindEntity(boat->NetId());
    // Turns the outcome into text: the exception's message, or "raised" when nothing was thrown.
    // The expected messages are compared word for word.
    const auto message = [](auto&& raise) -> std::string {
        try {
            raise();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "raised";
    };
    // Without an argument the event is global, with an entity it is about that entity, and each
    // form has its own raiser rule. `other` is neither host, owner nor controller, so of its calls
    // only Note with a real entity passes.
    EXPECT_EQ(message([&] { other->CreateEvent<Announce>(); }),
              "You are not the server of, you can not raise this event");
    EXPECT_EQ(message([&] { Host().CreateEvent<Loaded>(); }), "You are not the a client, you can not raise this event");
    EXPECT_EQ(message([&] { other->CreateEvent<Announce>(&copy); }),
              "You are not the owner of [Entity 1 Boat], you can not raise this event");
    EXPECT_EQ(message([&] { other->CreateEvent<Boost>(&copy); }),
              "You are not the controller of [Entity 1 Boat], you can not raise this event");
    EXPECT_EQ(message([&] { other->CreateEvent<Note>(nullptr); }), "entity");
    EXPECT_EQ(message([&] { Host().CreateEvent<Announce>(boat); }), "raised");
    EXPECT_EQ(message([&] { other->CreateEvent<Note>(&copy); }), "raised");
    EXPECT_EQ(message([&] { Host().CreateEvent<Announce>(); }), "raised");
}

TEST_F(Rules, AnEventReadsAsItsTypeAndProperties) {
    auto& note = Host().CreateEvent<Note>(boat);
    note.Number = 3;
    note.About = boat;
    note.Text = "hi";
    // Properties print in the order of Describe, not of assignment, and unset ones print their
    // zero.
    EXPECT_EQ(note.ToString(), "[Note Number=3 From=0 About=[Entity 1] Text=hi Weight=0]");
    EXPECT_EQ(note.About.Get(), boat);
}

TEST_F(Rules, TriggersFireTheAnimatorsOfThePeersThatReceiveThem) {
    int heard = 0;
    On(*other).Hit.callback = Action([&] { ++heard; });
    EXPECT_TRUE(On(Host()).Hit());
    // The two triggers run in opposite directions: raising the property Hit sets the animator's
    // trigger, while setting the animator's Dash raises the property.
    boat->Object().Get<Animator>().SetTrigger("Dash"); // Driven by the owner's animator.
    const auto& copy = *other->FindEntity(boat->NetId());
    ASSERT_TRUE(RunUntil([&] { return heard == 1 && copy.Object().Get<Animator>().IsTriggerSet("Dash"); }));
    EXPECT_TRUE(copy.Object().Get<Animator>().IsTriggerSet("Hit"));
    EXPECT_EQ(On(*other).Dash.Raises(), 1u);
    // Another second gives a repeated delivery time to show up; the callback must still have run
    // just once.
    RunFor(1);
    EXPECT_EQ(heard, 1);
}

TEST_F(Rules, TurnValuesFollowTheNewestSample) {
    On(Host()).Turn = 0.75f;
    ASSERT_TRUE(RunUntil([&] { return On(*other).Turn.Get() == 0.75f; }));
    // The controller is left out of what is sent, so its copy keeps the initial 0.
    EXPECT_EQ(On(*controller).Turn.Get(), 0) << "only for the others";
}
