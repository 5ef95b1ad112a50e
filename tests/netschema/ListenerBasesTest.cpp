/*
 * Checks where a sent event ends up. A global event goes to the global listeners of the sessions
 * it reaches, the host's own included, and an entity event goes to the behaviours on that entity
 * on both peers, passing the global listeners by. The last test calls a factory's Dispatch
 * directly, with no Send and no link, so its results can be checked at once.
 */
#include "MatchRoom.h"

namespace {

// Overrides nothing, so it hears nothing.
class DeafListener : public GlobalEventListener {};

} // namespace

TEST_F(MatchRoom, AGlobalEventReachesEveryGlobalListenerThatHandlesIt) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // A second listener on the guest's session beside the one from AddPeer, to show that one
    // listener doesn't use the event up.
    auto& second =
        SceneObject::Create("Second").AddWith<HeardEvents>([&](HeardEvents& made) { made.session = &Guest(); });
    SceneObject::Create("Deaf").AddWith<DeafListener>([&](DeafListener& made) { made.session = &Guest(); });
    GameEndEvent::Create(Host()).Send();
    ASSERT_TRUE(RunUntil([&] { return !second.heard.empty(); }));
    const std::vector<std::string> ended = {"[GameEndEvent WinnerName=]"};
    EXPECT_EQ(second.heard, ended);
    EXPECT_EQ(Heard(Guest()), ended);
    EXPECT_EQ(Heard(Host()), ended);
}

TEST_F(MatchRoom, AnEntityEventReachesTheBehavioursOfItsEntityOnly) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& avatar = GuestAvatar();
    // Its template adds a NetEntity and no listener, so the event sent to it below has nobody to
    // call.
    NetEntity& shark = Host().Instantiate(NetTemplateIds::SharkTarget);
    GameEndEvent& ended = GameEndEvent::Create(&avatar);
    ended.WinnerName = "Player_2";
    ended.Send();
    GameEndEvent::Create(&shark).Send(); // The shark has no behaviour that hears it.
    const TestAvatar& copy = CopyOn(Guest(), avatar).Object().Get<TestAvatar>();
    ASSERT_TRUE(RunUntil([&] { return !copy.winners.empty(); }));
    // Gives a duplicate, or an event gone astray to the wrong listener, time to show before the
    // exact comparisons below.
    RunFor(0.5);
    EXPECT_EQ(copy.winners, std::vector<std::string>{"Player_2"});
    EXPECT_EQ(avatar.Object().Get<TestAvatar>().winners, std::vector<std::string>{"Player_2"});
    EXPECT_TRUE(Heard(Guest()).empty()); // Entity events are not for the global listeners.
    EXPECT_TRUE(Errors(Guest()).empty());
}

TEST_F(MatchRoom, DispatchToATargetThatDoesNotListenDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    NetEntity& avatar = Host().Instantiate(NetTemplateIds::Player);
    auto& listener = avatar.Object().Get<TestAvatar>();
    GiveExperienceEvent& given = GiveExperienceEvent::Create(&avatar);
    given.Experience = 7;
    const NetFactory& factory = given.Factory();
    factory.Dispatch(given, avatar); // The entity itself hears no events.
    factory.Dispatch(given, listener);
    EXPECT_EQ(listener.experience, std::vector<int32_t>{7});
    // The factory is for another event type than `given`. It must notice this and leave the
    // listener alone, so the 7 is still there just once.
    TypeFactory<ServerSharkSelection>::Instance().Dispatch(given, listener); // Not its type: nothing.
    EXPECT_EQ(listener.experience, std::vector<int32_t>{7});
}
