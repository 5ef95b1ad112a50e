#include "core/entities/EntityStreams.h"
#include "Entities.h"
#include "core/entities/ECS.h"
#include "core/entities/EntityReference.h"
#include "core/functional/Option.h"

using namespace Qeld;
using namespace EntityFixtures;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A listener that the tests own, so that subscriptions end with the test's scene.
struct Ears : Component {
    std::vector<std::string> heard;

    void Listen(const ECS::EntityStream& stream, std::string what) {
        stream.Subscribe(this, [this, what](ECS::Entity* entity) {
            heard.push_back(what + " " + (entity ? entity->Object().name : std::string("nobody")));
        });
    }
};

class EntityStreams : public EngineTest {
protected:
    EntityStreams() {
        zone.SetPosition({0, 0, 0});
        AddTrigger<SphereCollider>(zone, 0, 2.0f);
    }

    SceneObject& zone = SceneObject::Create("Zone");
    Ears& ears = SceneObject::Create("Listener").Add<Ears>();
};

TEST_F(EntityStreams, TriggerContactsRaiseTheEntitiesOfTheCollidersThatMeetTheObject) {
    ears.Listen(ECS::OnEntityTriggerEnterAsObservable(&zone), "in");
    ears.Listen(ECS::OnEntityTriggerExitAsObservable(&zone), "out");

    SceneObject& skiff = SpawnEntity("Skiff", boatKind, {10, 0, 0});
    // A hull that is an object of its own names the entity it belongs to.
    SceneObject& ketch = SpawnEntity("Ketch", boatKind, {20, 0, 0});
    SceneObject& hull = ketch.AddChild("hull");
    hull.SetLocalPosition({0, -5, 0});
    ColliderExt::PassEntityOwnerToCollider(hull.Add<SphereCollider>(1.0f), ketch.Get<Boat>());
    // Floating junk belongs to no entity, and is ignored.
    SceneObject& junk = SceneObject::Create("Junk");
    junk.SetPosition({30, 0, 0});
    junk.Add<SphereCollider>(1.0f);

    skiff.SetPosition({1, 0, 0});
    ketch.SetPosition({0, 5, 0}); // Only its hull reaches the zone.
    junk.SetPosition({-1, 0, 0});
    Step(2);
    skiff.SetPosition({10, 0, 0});
    Step(2);
    EXPECT_THAT(ears.heard, ElementsAre("in Skiff", "in Ketch", "out Skiff"));

    // Once the stream components end, their subscribers hear nothing more, even from new ones on the object.
    ears.heard.clear();
    for (auto* stream : zone.FindAll<ObservableEntityOnTriggerBase>())
        Destroy(*stream);
    Step();
    ECS::OnEntityTriggerEnterAsObservable(&zone);
    skiff.SetPosition({1, 0, 0});
    Step(2);
    EXPECT_THAT(ears.heard, IsEmpty());
}

TEST_F(EntityStreams, AReferenceThatNamesNoEntityIsAnErrorAndRaisesNothing) {
    ears.Listen(ECS::OnEntityTriggerEnterAsObservable(&zone), "in");
    SceneObject& wreck = SceneObject::Create("Wreck");
    wreck.Add<SphereCollider>(1.0f);
    wreck.Add<EntityReference>();
    Step(2);
    EXPECT_TRUE(Logged("Cannot wrap a null value in a 'Some'"));
    EXPECT_THAT(ears.heard, IsEmpty());
}

TEST_F(EntityStreams, CallersOnOneObjectShareOneComponentAndItsStream) {
    ears.Listen(ECS::OnEntityTriggerEnterAsObservable(&zone), "first");
    ears.Listen(ECS::OnEntityTriggerEnterAsObservable(&zone), "second");
    EXPECT_EQ(zone.FindAll<ObservableEntityOnTriggerEnter>().size(), 1);

    SpawnEntity("Skiff", boatKind, {1, 0, 0});
    Step(2);
    EXPECT_THAT(ears.heard, ElementsAre("first Skiff", "second Skiff"));

    // A missing object gives a stream that never yields, and adds nothing anywhere.
    ears.Listen(ECS::OnEntityTriggerEnterAsObservable(nullptr), "nowhere");
    ears.Listen(ECS::OnEntityEnableAsObservable(nullptr), "nowhere");
    Step(2);
    EXPECT_EQ(ears.heard.size(), 2);
}

TEST_F(EntityStreams, StayRaisesEachEntityInContactOnceAStep) {
    ears.Listen(ECS::OnEntityTriggerStayAsObservable(&zone), "here");
    SceneObject& skiff = SpawnEntity("Skiff", boatKind, {1, 0, 0});
    Step(3);
    skiff.SetPosition({10, 0, 0});
    Step(3);
    EXPECT_THAT(ears.heard, ElementsAre("here Skiff", "here Skiff", "here Skiff"));
}

TEST_F(EntityStreams, EnableAndDisableRaiseTheObjectsOwnEntityFromTheFirstAskOn) {
    SceneObject& skiff = SpawnEntity("Skiff", boatKind, {});
    // The object is enabled already, and its stream did not exist then.
    ears.Listen(ECS::OnEntityEnableAsObservable(&skiff), "shown");
    ears.Listen(ECS::OnEntityDisableAsObservable(&skiff), "hidden");
    EXPECT_THAT(ears.heard, IsEmpty());

    skiff.SetActive(false);
    skiff.SetActive(true);
    EXPECT_THAT(ears.heard, ElementsAre("hidden Skiff", "shown Skiff"));

    // An object without an entity raises a missing one.
    ears.heard.clear();
    SceneObject& buoy = SceneObject::Create("Buoy");
    ears.Listen(ECS::OnEntityDisableAsObservable(&buoy), "hidden");
    buoy.SetActive(false);
    EXPECT_THAT(ears.heard, ElementsAre("hidden nobody"));
}

} // namespace
