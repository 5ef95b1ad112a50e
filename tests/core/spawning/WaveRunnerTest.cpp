/*
 * Runs waves that spawn units at a fixed interval over a list of locations, and checks when and
 * where each unit appears. The runner's spawn event feeds two lists: the step and x of each unit,
 * and a handle for disabling or destroying it later. Since x is 1 or 2, it tells which location
 * was used. Time moves only through the engine's steps, 60 to a second, so the expected times are
 * exact.
 */
#include "core/spawning/WaveRunner.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

using namespace Qeld;
using testing::ElementsAre;
using testing::Pair;

namespace {

class Waves : public EngineTest {
protected:
    Waves() {
        runner = &SceneObject::Create("runner").Add<WaveRunner>();
        // High enough that the cap matters only in the test that lowers it.
        runner->maxTotalUnits = 100;
        runner->EntitySpawned.Add([this](SceneObject& unit) {
            spawned.emplace_back(Time::StepCount(), unit.Position().x);
            units.emplace_back(unit);
        });
        for (float x : {1.0f, 2.0f}) {
            SceneObject& location = SceneObject::Create("location");
            location.SetPosition({x, 0, 0});
            locations.emplace_back(location);
        }
    }

    // One unit per second, placed where the runner asks. A repeat count of 0 gives one run, and 1
    // gives two.
    Wave MakeWave(int total, int repeatCount = 0) const {
        return {.spawn = {.totalEntitiesToSpawn = total,
                          .Strategy = [](Motion::Point at) -> SceneObject& {
                              SceneObject& unit = SceneObject::Create("unit");
                              unit.SetPosition(at);
                              return unit;
                          }},
                .locations = locations,
                .intervalInSeconds = 1,
                .repeatCount = repeatCount};
    }

    // Steps since the wave started, and the place of each unit.
    std::vector<std::pair<int64_t, float>> SpawnsSince(int64_t start) const {
        auto relative = spawned;
        for (auto& [step, x] : relative)
            step -= start;
        return relative;
    }

    WaveRunner* runner = nullptr;
    std::vector<Handle<SceneObject>> locations;
    std::vector<std::pair<int64_t, float>> spawned;
    std::vector<Handle<SceneObject>> units;
};

TEST_F(Waves, ARunTakesThePlacesInTurnAndARepeatFollowsTheNextFrame) {
    for (const int repeatCount : {0, 1}) {
        // The runner and its records serve both passes, so the first pass's spawns are dropped
        // here.
        spawned.clear();
        const int64_t start = Time::StepCount();
        runner->StartWave(MakeWave(3, repeatCount));
        // The longer case ends at step 241, about four seconds in, so any surplus spawn would show
        // up too.
        RunFor(8);
        // The first unit comes inside the call; a second of steps later the next.
        if (repeatCount == 0)
            EXPECT_THAT(SpawnsSince(start), ElementsAre(Pair(0, 1), Pair(60, 2), Pair(120, 1)));
        else
            EXPECT_THAT(SpawnsSince(start),
                        ElementsAre(Pair(0, 1), Pair(60, 2), Pair(120, 1), Pair(121, 1), Pair(181, 2), Pair(241, 1)));
    }
}

TEST_F(Waves, AtTheCapTheClockStopsUntilAUnitIsDisabledAndEachUnitCountsOutOnce) {
    runner->maxTotalUnits = 2;
    runner->StartWave(MakeWave(5));
    RunFor(5);
    // Units at 0 and 1 seconds fill the cap of 2, and the other seconds add none.
    ASSERT_EQ(spawned.size(), 2u);

    units[0]->SetActive(false);
    RunFor(0.9);
    EXPECT_EQ(spawned.size(), 2u) << "the clock stood still at the cap, so a whole interval is still to come";
    RunFor(0.2);
    EXPECT_EQ(spawned.size(), 3u);

    // Back and off again: it has already made its room.
    units[0]->SetActive(true);
    units[0]->SetActive(false);
    RunFor(3);
    EXPECT_EQ(spawned.size(), 3u);

    // Units 1 and 2 were filling the cap; destroying one makes room just as disabling does.
    Destroy(units[1]);
    RunFor(1.1);
    EXPECT_EQ(spawned.size(), 4u);
}

TEST_F(Waves, AFailedRunEndsAloneAndStopEndsTheRest) {
    Wave nowhere = MakeWave(3);
    nowhere.locations.clear();
    runner->StartWave(nowhere);
    EXPECT_TRUE(Logged("a wave without locations"));

    Wave failing = MakeWave(3);
    // The exception is logged and does not leave StartWave, and the same runner still accepts the
    // later waves.
    failing.spawn.Strategy = [](Motion::Point) -> SceneObject& { throw std::runtime_error("no units left"); };
    runner->StartWave(failing);
    EXPECT_TRUE(Logged("no units left"));
    Wave unmade = MakeWave(3);
    unmade.spawn.Strategy = nullptr;
    runner->StartWave(unmade);
    EXPECT_TRUE(Logged("no strategy"));

    runner->StartWave(MakeWave(10));
    RunFor(2.5);
    // Units came at 0, 1 and 2 seconds.
    EXPECT_EQ(spawned.size(), 3u);
    runner->Stop();
    RunFor(3);
    EXPECT_EQ(spawned.size(), 3u);
}

} // namespace
