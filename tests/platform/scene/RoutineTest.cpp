/*
 * Checks when routines run, wait and stop, and what becomes of them when their object changes
 * beneath them. A routine runs up to its first wait inside the call to Start, and later steps
 * resume it from there. It hangs on its object being alive and active, not on its component being
 * enabled. Sailor's routines write to the shared journal, so a routine cut short shows as missing
 * entries.
 */
#include "Journal.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Routines : public EngineTest {
protected:
    Routines() { journal.clear(); }
};

// Notes each step of its routines, and does to its own object what the test asks between two of them.
class Sailor : public Component {
public:
    std::function<void(Sailor&)> midway = [](Sailor&) {};

    Routine Voyage() {
        journal.push_back("cast off");
        co_await NextFrame();
        journal.push_back("at sea");
        // Runs inside the routine itself, so the sailor may be destroyed while its own code is
        // still on the stack. The next line therefore touches only the global journal and no
        // member.
        midway(*this);
        journal.push_back("still on board");
        co_await NextFrame();
        journal.push_back("ashore");
    }

    Routine Outer() {
        journal.push_back("outer");
        // Waits for the inner routine to finish. When that one is stopped, the outer must stop too
        // and never write "outer again".
        co_await Voyage();
        journal.push_back("outer again");
    }
};

Sailor& Crew() {
    return SceneObject::Create("Ship").AddChild("deck").Add<Sailor>();
}

TEST_F(Routines, AnObjectThatDiesInsideItsRoutineStopsItAtItsNextWait) {
    struct Case {
        const char* what;
        std::function<void(Sailor&)> midway;
    };
    const Case cases[] = {
        {"destroyed now", [](Sailor& sailor) { DestroyNow(sailor.Object().Root()); }},
        {"deactivated", [](Sailor& sailor) { sailor.Object().SetActive(false); }},
        {"parent deactivated", [](Sailor& sailor) { sailor.Object().Root().SetActive(false); }},
        {"stopped", [](Sailor& sailor) { sailor.StopAllRoutines(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        journal.clear();
        Sailor& sailor = Crew();
        sailor.midway = test.midway;
        const RoutineHandle nested = sailor.Start(sailor.Outer());
        EXPECT_TRUE(nested.IsRunning());
        // An undisturbed voyage is over after two steps, so three would show any entry that should
        // not be there.
        Step(3);
        EXPECT_THAT(journal, ElementsAre("outer", "cast off", "at sea", "still on board"));
        EXPECT_FALSE(nested.IsRunning());
        // Stopping a routine that has already ended does nothing.
        nested.Stop();
    }
}

TEST_F(Routines, ADestroyedObjectsRoutinesEndWithTheStepButADisabledComponentsGoOn) {
    Sailor& kept = Crew();
    kept.Start(kept.Voyage());
    EXPECT_THAT(journal, ElementsAre("cast off")) << "the first step runs inside the starting call";
    // Disabling only the component leaves its routine running, unlike deactivating its object.
    kept.SetEnabled(false);
    Sailor& lost = Crew();
    // Destroy waits for the end of the step, so "still on board" is still written, but the next
    // wait is never resumed.
    lost.midway = [](Sailor& sailor) { Destroy(sailor.Object().Root()); };
    const RoutineHandle lostRun = lost.Start(lost.Voyage());

    Step(3);
    // Both voyages resume in the first step, in the order they were started; the single "ashore"
    // belongs to the kept one.
    EXPECT_THAT(journal,
                ElementsAre("cast off", "cast off", "at sea", "still on board", "at sea", "still on board", "ashore"));
    EXPECT_FALSE(lostRun.IsRunning());
}

TEST_F(Routines, StartingOnAnInactiveObjectWarnsAndStoppingIsAlwaysSafe) {
    Sailor& sailor = Crew();
    sailor.Object().SetActive(false);
    // Calling Voyage only makes the routine. Its body waits for Start, so a refused one has not
    // even written "cast off".
    const RoutineHandle refused = sailor.Start(sailor.Voyage());
    EXPECT_TRUE(Logged("A routine was not started on Ship/deck"));
    EXPECT_FALSE(refused.IsRunning());
    refused.Stop();
    RoutineHandle().Stop();
    EXPECT_THAT(journal, testing::IsEmpty());

    sailor.Object().SetActive(true);
    const RoutineHandle voyage = sailor.Start(sailor.Voyage());
    Step(3);
    voyage.Stop();
    EXPECT_THAT(journal, ElementsAre("cast off", "at sea", "still on board", "ashore"));
}

TEST_F(Routines, AWaitOfNoTimeLastsUntilTheNextFrameAndSecondsCountGameTime) {
    struct Clock : Component {
        Routine Count() {
            // Even a wait of zero gives way once, which makes the first tick start + 1.
            co_await Seconds(0);
            ticks.push_back(Time::StepCount());
            co_await Seconds(0.5);
            ticks.push_back(Time::StepCount());
        }
        std::vector<int64_t> ticks;
    };
    Clock& clock = SceneObject::Create("Clock").Add<Clock>();
    const int64_t start = Time::StepCount();
    clock.Start(clock.Count());
    // At half speed 0.5 seconds of game time take a full second of steps, 60 of them, so the
    // second tick is at start + 1 + 60.
    Time::SetScale(0.5f);
    Step(100);
    EXPECT_THAT(clock.ticks, ElementsAre(start + 1, start + 61));
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndIsLoggedWithThePath) {
    struct Leaky : Component {
        Routine Sink() {
            co_await NextFrame();
            throw std::runtime_error("sprang a leak");
        }
        void OnFrame() override { ++frames; }
        int frames = 0;
    };
    Leaky& leaky = SceneObject::Create("Ship").AddChild("hold").Add<Leaky>();
    const RoutineHandle sinking = leaky.Start(leaky.Sink());
    Step(3);
    EXPECT_TRUE(Logged("Ship/hold"));
    EXPECT_TRUE(Logged("sprang a leak"));
    EXPECT_FALSE(sinking.IsRunning());
    // Only the routine ended: the component had its frame in all three steps.
    EXPECT_EQ(leaky.frames, 3);
}

} // namespace
