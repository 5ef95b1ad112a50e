/*
 * Moves sphere colliders in and out of contact in a live scene and checks what an
 * ObservableCollider on one of them hands to its handlers. The handlers write to one shared list,
 * which is cleared between phases, so an expectation covers only the contacts since the last
 * clear. Physics must be stepped after a move before its contacts can show.
 */
#include "core/events/ObservableCollider.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Forwarding : public EngineTest {
protected:
    static SceneObject& Ball(std::string name, Vec3 position, bool isTrigger) {
        SceneObject& ball = SceneObject::Create(std::move(name));
        ball.SetPosition(position);
        ball.Add<SphereCollider>(1.0f).isTrigger = isTrigger;
        return ball;
    }
};

TEST_F(Forwarding, ContactsReachTheHandlersInTheOrderAttachedUntilTheForwarderEnds) {
    SceneObject& mouth = Ball("mouth", {}, true);
    auto& forwarder = mouth.Add<ObservableCollider>();
    EXPECT_EQ(forwarder.ObsCollider(), mouth.Find<Collider>());

    std::vector<std::string> heard;
    forwarder.OnTrigEnter.Add([&](Collider& other) { heard.push_back("first " + other.Object().name); });
    forwarder.OnTrigEnter.Add([&](Collider& other) { heard.push_back("second " + other.Object().name); });
    forwarder.OnTrigExit.Add([&](Collider& other) { heard.push_back("left " + other.Object().name); });
    forwarder.OnColEnter.Add([&](const Collision& hit) { heard.push_back("hit " + hit.other.Object().name); });

    // Centres 0.5 apart make the balls touch and 10 apart they do not, so moving the swimmer alone
    // gives one entry and one exit.
    SceneObject& swimmer = Ball("swimmer", {0.5f, 0, 0}, false);
    Step(2);
    swimmer.SetPosition({10, 0, 0});
    Step(2);
    EXPECT_THAT(heard, ElementsAre("first swimmer", "second swimmer", "left swimmer"));

    // Two solids collide; once the forwarder has ended, nothing more is heard.
    heard.clear();
    mouth.Get<SphereCollider>().isTrigger = false;
    mouth.Get<SphereCollider>().Refresh();
    swimmer.SetPosition({0.5f, 0, 0});
    Step(2);
    EXPECT_THAT(heard, ElementsAre("hit swimmer"));

    heard.clear();
    // The solid contact ends while the forwarder still lives, and this too must leave the list
    // empty: "left" hangs on the trigger exit only.
    swimmer.SetPosition({10, 0, 0});
    Step(2);
    Destroy(forwarder);
    Step();
    swimmer.SetPosition({0.5f, 0, 0});
    Step(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Forwarding, AContactWithNoHandlerDoesNothing) {
    Ball("body", {}, true).Add<ObservableCollider>();
    Ball("boat", {0.5f, 0, 0}, true);
    Step(3);
}

} // namespace
