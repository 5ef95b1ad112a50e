/*
 * Wires components that yield entities to components that handle them, through one
 * ProvideForHandlers, and checks who hears what and in which order. Zones with triggers raise the
 * entities that enter them, and each handler writes to a shared list or adds to a tally. Providers
 * and handlers are assigned inside the recipe, so the lists are in place when the wiring wakes.
 */
#include "core/entities/ProvideForHandlers.h"
#include "Entities.h"
#include "core/entities/ECS.h"
#include "core/entities/EntityStreams.h"

using namespace Qeld;
using namespace EntityFixtures;
using testing::ElementsAre;

namespace {

// Writes its own name with the entity's, so that one shared list shows both which handler was
// called and in what order. The list must be set before the first call, since Handle uses it
// unchecked.
struct Logbook : Component, ECS::IEntityHandler {
    std::string name;
    std::vector<std::string>* entries = nullptr;

    void Handle(ECS::Entity& entity) override { entries->push_back(name + " " + entity.Object().name); }
};

class Wiring : public EngineTest {
protected:
    SceneObject& Zone(std::string name, Vec3 position) {
        SceneObject& zone = SceneObject::Create(std::move(name));
        zone.SetPosition(position);
        AddTrigger<SphereCollider>(zone, 0, 2.0f);
        return zone;
    }

    Logbook& Book(std::string name) {
        // The object takes its name from the parameter before the callback runs, so the callback
        // may move the name away.
        return SceneObject::Create(name).AddWith<Logbook>([&](Logbook& book) {
            book.name = std::move(name);
            book.entries = &entries;
        });
    }

    std::vector<std::string> entries;
};

TEST_F(Wiring, EachHandlerHearsEachProviderInTheirOrder) {
    SceneObject& harbour = Zone("Harbour", {0, 0, 0});
    SceneObject& reef = Zone("Reef", {50, 0, 0});
    auto& harbourEntries = harbour.Add<ObservableEntityOnTriggerEnter>();
    auto& reefEntries = reef.Add<ObservableEntityOnTriggerEnter>();
    Logbook& a = Book("a");
    Logbook& b = Book("b");
    Logbook& c = Book("c");

    Template("Wiring", [&](SceneObject& object) {
        object.AddWith<ProvideForHandlers>([&](ProvideForHandlers& wiring) {
            wiring.providers = {harbourEntries, reefEntries};
            wiring.handlers = {a, b, c};
        });
    }).Instantiate();

    SceneObject& skiff = SpawnEntity("Skiff", boatKind, {1, 0, 0});
    Step(2);
    skiff.SetPosition({51, 0, 0});
    Step(2);
    // The skiff enters the harbour first and the reef second, and each entry runs through a, b and
    // c in the order of the handlers list.
    EXPECT_THAT(entries, ElementsAre("a Skiff", "b Skiff", "c Skiff", "a Skiff", "b Skiff", "c Skiff"));

    // A handler that has ended is dropped from every provider.
    entries.clear();
    Destroy(b.Object());
    Step();
    skiff.SetPosition({1, 0, 0});
    Step(2);
    // One move leaves the reef and enters the harbour, but these providers raise entries alone, so
    // each remaining handler hears it once.
    EXPECT_THAT(entries, ElementsAre("a Skiff", "c Skiff"));
}

TEST_F(Wiring, ACountOfWhatEntersAZoneAddsUpTheKindsItKnows) {
    // As a scene would place it: a harbour master counting the tonnage that enters the harbour.
    auto values = std::make_shared<TallyValues>();
    // The buoy kind is left out on purpose of the count, and no shark is spawned, so 500 must not
    // show in the totals.
    values->Values = {{boatKind, 10}, {sharkKind, 500}};
    SceneObject& harbour = Zone("Harbour", {0, 0, 0});
    SceneObject& master = Template("HarbourMaster", [&](SceneObject& object) {
                              object.Add<Boat>().entityId = buoyKind;
                              object.Add<Tally>().config = values;
                              object.AddWith<ProvideForHandlers>([&](ProvideForHandlers& wiring) {
                                  // GetOrAdd puts the stream component on the zone while the
                                  // master is being built, so the zone needs no preparation.
                                  wiring.providers = {harbour.GetOrAdd<ObservableEntityOnTriggerEnter>()};
                                  wiring.handlers = {object.Get<Tally>()};
                              });
                          }).Instantiate();
    std::vector<float> totals;
    master.Get<Tally>().AmountChanged().Subscribe([&](float total) { totals.push_back(total); });

    SpawnEntity("Skiff", boatKind, {1, 0, 0});
    SpawnEntity("Ketch", boatKind, {-1, 0, 0});
    SpawnEntity("Buoy", buoyKind, {0, 1, 0});
    Step(2);
    // The leading 0 is the present total, heard on subscribing. The two boats bring it to 10 and
    // 20, and the buoy, which has no row, raises nothing.
    EXPECT_THAT(totals, ElementsAre(0, 10, 20));
}

TEST_F(Wiring, AComponentThatPlaysNoPartIsAnErrorInTheScene) {
    SceneObject& harbour = Zone("Harbour", {0, 0, 0});
    Logbook& a = Book("a");
    Template("Wiring", [&](SceneObject& object) {
        object.AddWith<ProvideForHandlers>([&](ProvideForHandlers& wiring) {
            // Each list mixes a component of the wrong sort with a right one. The wrong one is
            // logged and passed over, and the right pair is still wired, as the single entry at
            // the end shows.
            wiring.providers = {harbour.Get<Collider>(), harbour.Add<ObservableEntityOnTriggerEnter>()};
            wiring.handlers = {a, harbour.Get<Collider>()};
        });
    }).Instantiate();
    EXPECT_TRUE(Logged("as an entity provider, which it is not"));
    EXPECT_TRUE(Logged("as an entity handler, which it is not"));
    SpawnEntity("Skiff", boatKind, {1, 0, 0});
    Step(2);
    EXPECT_THAT(entries, ElementsAre("a Skiff"));
}

} // namespace
