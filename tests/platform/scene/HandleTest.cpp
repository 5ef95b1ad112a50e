/*
 * Checks that handles to objects, components and meshes read as missing once their target is gone,
 * and stay so when another object takes the slot. A handle owns nothing, so ending the target is
 * enough to empty every handle to it. The last test puts a Thrower beside a Recorder, and the
 * journal they share shows which moments still run after one has thrown.
 */
#include "Journal.h"
#include "platform/render/Mesh.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

using Handles = EngineTest;

TEST_F(Handles, ADeadHandleReadsAsMissingThrowsOnUseAndStaysDeadWhenItsSlotIsReused) {
    SceneObject& gull = SceneObject::Create("Gull");
    Recorder& wings = gull.Add<Recorder>();
    const Handle<SceneObject> object = gull;
    const Handle<Recorder> component = wings;
    const Handle<Component> asBase = component;
    std::map<Handle<SceneObject>, int> perches{{object, 1}};

    // Only marks the object: it stays usable until the end of the step.
    Destroy(object);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->name, "Gull");
    Step();

    EXPECT_FALSE(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_THROW((void)object->name, MissingObject);
    EXPECT_THROW((void)*component, MissingObject);
    EXPECT_FALSE(asBase);
    // Destroying through a dead handle does nothing, so callers need not check first.
    Destroy(object);
    DestroyNow(object);
    Destroy(asBase);

    // Whatever takes the slot next is somebody else.
    const Handle<SceneObject> newcomer = SceneObject::Create("Tern");
    // Without the same slot the checks below would prove nothing, since they are about telling two
    // holders of one slot apart.
    EXPECT_EQ(newcomer.Id().slot, object.Id().slot);
    EXPECT_FALSE(object);
    EXPECT_NE(newcomer, object);
    // The dead handle still sorts where it did, so its entry can be found and erased after the
    // object is gone.
    EXPECT_EQ(perches.count(object), 1);
    EXPECT_EQ(perches.count(newcomer), 0);
}

TEST_F(Handles, MeshesMadeOnAnotherThreadTakeTheirPlaceWhenTheMainThreadFirstHandlesThem) {
    // Made and dropped there while the main thread makes and drops objects of its own.
    std::vector<std::shared_ptr<Mesh>> made;
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i) {
            const Mesh scratch;
            made.push_back(std::make_shared<Mesh>());
        }
        // A mesh gets its place when it is first handled, and only the main thread may do that.
        EXPECT_THROW((void)Handle<Mesh>(*made.front()), std::logic_error);
    });
    for (int i = 0; i < 1000; ++i)
        DestroyNow(SceneObject::Create("Gull"));
    // The vector has no lock, so it may be read only after the worker has finished.
    worker.join();

    const Handle<Mesh> first = *made.front(), last = *made.back();
    EXPECT_TRUE(first && last);
    EXPECT_NE(first, last);
    // Drops the last shared pointers; the two handles do not keep their meshes alive.
    made.clear();
    EXPECT_FALSE(first || last);
}

TEST_F(Handles, AGameThatEndsLeavesEveryHandleMissing) {
    const Handle<SceneObject> object = SceneObject::Create("Gull");
    Restart();
    EXPECT_FALSE(object);
}

class Thrower : public Component {
public:
    std::string during;

    void OnWake() override { ThrowIf("wake"); }
    void OnEnable() override { ThrowIf("enable"); }
    void OnStart() override { ThrowIf("start"); }

private:
    void OnFrame() override {
        ++frames;
        ThrowIf("frame");
    }
    // Notes the moment before throwing, so the journal shows that it was reached even when it
    // fails.
    void ThrowIf(std::string_view moment) const {
        journal.push_back(std::string(moment));
        if (moment == during)
            throw std::runtime_error(fmt::format("capsized in {}", moment));
    }
    int frames = 0;
};

TEST_F(Handles, AnExceptionEndsOnlyItsMomentAndIsLoggedWithTheObjectsPath) {
    for (const char* moment : {"wake", "enable", "start", "frame"}) {
        SCOPED_TRACE(moment);
        journal.clear();
        SceneObject& crew = SceneObject::Create("Ferry").AddChild("crew");
        // Set before the component wakes, or a throw in "wake" could not be asked for.
        crew.AddWith<Thrower>([&](Thrower& thrower) { thrower.during = moment; });
        crew.AddWith<Recorder>([](Recorder& mate) { mate.label = "mate"; });
        // The second step shows that a component that threw in its frame is called again in the
        // next, and that a failed start is not repeated.
        Step(2);
        EXPECT_TRUE(Logged(fmt::format("Ferry/crew ({}", TypeName(typeid(Thrower)))));
        EXPECT_TRUE(Logged(fmt::format("capsized in {}", moment)));
        EXPECT_THAT(journal,
                    testing::ElementsAre("wake", "enable", "mate wake", "mate enable", "start", "mate start", "frame",
                                         "mate frame", "mate late", "frame", "mate frame", "mate late"));
        DestroyNow(crew.Root());
    }
}

} // namespace
