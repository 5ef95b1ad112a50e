/*
 * Pins down the order in which components wake, enable, start, run their frames, disable and end.
 * Recorders write each moment into the shared journal, and the tests compare the whole of it, so
 * an extra call fails them as surely as a missing one. Adding, enabling and deactivating act
 * inside the call, while Destroy and scene loads wait for the step. Within a step all starts come
 * first, then all frames, then all late frames.
 */
#include "Journal.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Reads a neighbour's field as it wakes, to show that the whole tree had its fields by then.
class Lookout : public Component {
public:
    void OnWake() override {
        const auto* hull = Object().Child(0).Find<Recorder>();
        journal.push_back("lookout sees " + (hull ? hull->label : "nothing"));
    }
};

class Moments : public EngineTest {
protected:
    // The journal is one global for all tests, so what an earlier one left has to go.
    Moments() { journal.clear(); }

    // The label is set before the recorder wakes; set afterwards, it would be missing from the
    // wake and enable entries.
    static Recorder& AddRecorder(SceneObject& object, std::string label) {
        return object.AddWith<Recorder>([&](Recorder& recorder) { recorder.label = std::move(label); });
    }
};

TEST_F(Moments, WakeAndEnableRunInsideTheAddingCallOnceTheTreeHasItsFields) {
    // Spawn holds back every wake until the callback returns. That is why the Lookout, added
    // first, can read a label given to the hull two lines later.
    Spawn("Boat", [](SceneObject& boat) {
        boat.Add<Lookout>();
        boat.Add<Recorder>().label = "boat";
        boat.AddChild("hull").Add<Recorder>().label = "hull";
    });
    EXPECT_THAT(journal, ElementsAre("lookout sees hull", "boat wake", "boat enable", "hull wake", "hull enable"));

    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("boat start", "hull start", "boat frame", "hull frame", "boat late", "hull late"));
}

TEST_F(Moments, StartComesBeforeTheFirstFrameAndOnlyOnceEnabled) {
    SceneObject& dock = SceneObject::Create("Dock");
    // Disabled before it wakes: it still wakes, but is neither enabled nor started.
    Recorder& idle = dock.AddWith<Recorder>([](Recorder& recorder) {
        recorder.label = "idle";
        recorder.SetEnabled(false);
    });
    EXPECT_THAT(journal, ElementsAre("idle wake"));

    // Added in the middle of a frame: its first frame waits for the next step, and its start comes first.
    struct Builder : Component {
        void OnFrame() override {
            // The exchange returns the old flag while setting it, so only the first frame builds.
            if (!std::exchange(hasBuilt, true))
                AddRecorder(Object(), "late");
        }
        bool hasBuilt = false;
    };
    dock.Add<Builder>();
    Step();
    EXPECT_THAT(journal, ElementsAre("idle wake", "late wake", "late enable"));

    journal.clear();
    // "late" was enabled a step earlier, so it goes before "idle", although "idle" was added
    // first.
    idle.SetEnabled(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("idle enable", "late start", "idle start", "late frame", "idle frame", "late late",
                                     "idle late"));

    journal.clear();
    // Switching off and on again between steps shows in the journal at once, but brings no second
    // start.
    idle.SetEnabled(false);
    idle.SetEnabled(true);
    Step();
    EXPECT_THAT(journal,
                ElementsAre("idle disable", "idle enable", "late frame", "idle frame", "late late", "idle late"));
}

TEST_F(Moments, ADestroyedTreeIsDisabledThenEndedAtTheEndOfTheStepWhileItsHandlesStillWork) {
    SceneObject& raft = SceneObject::Create("Raft");
    AddRecorder(raft, "raft");
    AddRecorder(raft.AddChild("mast"), "mast");
    SceneObject& buoy = SceneObject::Create("Buoy");
    AddRecorder(buoy, "buoy");
    const Handle<SceneObject> raftHandle = raft, mastHandle = *raft.FindChild("mast"), buoyHandle = buoy;

    // Whatever goes in one step goes together: nobody reads as missing until all have ended.
    struct Witness : Component {
        void OnEnd() override { journal.push_back(others[0] && others[1] ? "all still there" : "one is missing"); }
        std::array<Handle<SceneObject>, 2> others;
    };
    // Added after the buoy's recorder, so its end is the last of all. By then raft and mast have
    // had theirs, and both handles must still work.
    buoy.Add<Witness>().others = {raftHandle, mastHandle};
    Step();

    journal.clear();
    struct Sinker : Component {
        void OnFrame() override {
            // Asking twice ends the tree once. The mast still gets this frame and its late frame,
            // as nothing is disabled before the end of the step.
            Destroy(Object());
            Destroy(Object());
            Destroy(buoy);
        }
        Handle<SceneObject> buoy;
    };
    raft.Add<Sinker>().buoy = buoyHandle;
    Step();
    EXPECT_THAT(journal, ElementsAre("raft frame", "mast frame", "buoy frame", "raft late", "mast late", "buoy late", //
                                     "raft disable", "mast disable", "buoy disable", "raft end", "mast end", "buoy end",
                                     "all still there"));
    EXPECT_FALSE(raftHandle);
    EXPECT_FALSE(mastHandle);
    EXPECT_FALSE(buoyHandle);

    journal.clear();
    // The handle is dead by now, so this must leave no trace in the next step.
    Destroy(raftHandle);
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Moments, ADestroyedComponentEndsAloneAtTheEndOfTheStep) {
    SceneObject& raft = SceneObject::Create("Raft");
    Recorder& doomed = AddRecorder(raft, "doomed");
    AddRecorder(raft, "kept");
    const Handle<Component> handle = doomed;
    Step();

    journal.clear();
    Destroy(handle);
    EXPECT_TRUE(handle);
    Step();
    EXPECT_THAT(journal,
                ElementsAre("doomed frame", "kept frame", "doomed late", "kept late", "doomed disable", "doomed end"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(raft.Find<Recorder>()->label, "kept");
}

TEST_F(Moments, TimedDestructionGoesWhenDueAndADelayThatIsNotANumberHoldsBackNoOther) {
    const Handle<SceneObject> buoy = SceneObject::Create("Buoy"), raft = SceneObject::Create("Raft");
    // A NaN compares false with every time, so in a queue sorted by due time it could block
    // whatever is behind it. It counts as due at once instead, and the buoy goes in the first
    // step.
    DestroyAfter(buoy, std::nan(""));
    DestroyAfter(raft, 1);
    Step();
    EXPECT_FALSE(buoy);
    // Together with the step before, still short of the 1 second; the 0.2 below goes past it.
    RunFor(0.9);
    EXPECT_TRUE(raft);
    RunFor(0.2);
    EXPECT_FALSE(raft);
}

TEST_F(Moments, DeactivatingDisablesWithoutEndingAndReactivatingDoesNotWakeAgain) {
    SceneObject& raft = SceneObject::Create("Raft");
    AddRecorder(raft.AddChild("mast"), "mast");
    // Both calls act at once, before any step, so the mast is disabled and enabled again ahead of
    // its single start.
    raft.SetActive(false);
    raft.SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("mast wake", "mast enable", "mast disable", "mast enable", "mast start",
                                     "mast frame", "mast late"));
}

TEST_F(Moments, ASceneWakesItsObjectsInTheOrderThatItListsThemOnceAllAreThere) {
    struct Caller : Component {
        // First wakes before the others, so finding Third from here shows that the whole scene was
        // built before anything in it woke.
        void OnWake() override { journal.push_back(Scenes::FindByName("Third") ? "third is there" : "third is not"); }
    };
    Scenes::Register("Harbour", [](Scene& scene) {
        scene.Add("First").Add<Caller>();
        AddRecorder(scene.Add("Second"), "second");
        AddRecorder(scene.Add("Third"), "third");
    });
    // Only asks for the scene. It is built at the end of the next step, after the frames, so the
    // journal there holds wakes but no starts.
    Scenes::Load("Harbour");
    EXPECT_THAT(journal, IsEmpty());
    Step();
    EXPECT_THAT(journal, ElementsAre("third is there", "second wake", "second enable", "third wake", "third enable"));
    EXPECT_EQ(Scenes::ActiveName(), "Harbour");
}

TEST_F(Moments, ALoadEndsAllButThePersistentWhichGoLastAtQuit) {
    SceneObject& keeper = SceneObject::Create("Keeper");
    AddRecorder(keeper, "keeper");
    keeper.MakePersistent();
    AddRecorder(SceneObject::Create("Local"), "local");
    Scenes::Register("Sea", [](Scene& scene) { AddRecorder(scene.Add("Wave"), "wave"); });

    journal.clear();
    Scenes::Load("Sea");
    Step();
    // The old scene has its full step and is ended before the new one wakes. The keeper is neither
    // disabled nor ended.
    EXPECT_THAT(journal, ElementsAre("keeper start", "local start", "keeper frame", "local frame", "keeper late",
                                     "local late", "local disable", "local end", "wave wake", "wave enable"));

    journal.clear();
    AddRecorder(SceneObject::Create("Spray"), "spray");
    Engine::Quit();
    engine.reset();
    // Everyone hears of the quit before anyone is disabled. The keeper comes first there, by age,
    // but its disable and end wait until the others are gone.
    EXPECT_THAT(journal,
                ElementsAre("spray wake", "spray enable", "keeper quit", "wave quit", "spray quit", "wave disable",
                            "spray disable", "wave end", "spray end", "keeper disable", "keeper end"));
}

} // namespace
