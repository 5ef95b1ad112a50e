/*
 * Drives a spawned lobby object through idle time, queued input and hiding, and reads the frame
 * limit that results, where 0 stands for no limit. The limit is shared state behind FramePace, so
 * the last test, which has no engine fixture, sets it directly and puts it back to 0 when done.
 */
#include "flow/lobby/LobbyFramePace.h"

#include "platform/input/Input.h"
#include "platform/render/FramePace.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class LobbyFramePaceTest : public EngineTest {
protected:
    SceneObject& lobby = Spawn("Lobby", [](SceneObject& object) { object.Add<LobbyFramePace>(); });

    static int Pace() { return FramePace::MostFramesPerSecond(); }
};

TEST_F(LobbyFramePaceTest, ALobbyLeftAloneDrawsFewerFramesUntilThePlayerComesBack) {
    RunFor(LobbyFramePace::idleAfterSeconds - 0.5);
    EXPECT_EQ(Pace(), 0);
    RunFor(1);
    EXPECT_EQ(Pace(), LobbyFramePace::idleFramesPerSecond);

    // A tap, a key or the mouse passing over the lobby each bring every frame back at once.
    auto& input = Engine::Get<Input>();
    const std::vector<std::function<void()>> touches{
        [&] { input.QueueTap({100, 100}); },
        [&] { input.QueueKeyPress(Key::Enter); },
        [&] { input.Queue(FingerInput{.kind = FingerInput::Kind::Move, .position = {300, 200}}); },
    };
    for (size_t i = 0; i < touches.size(); ++i) {
        touches[i]();
        Step();
        EXPECT_EQ(Pace(), 0) << "touch " << i;
        // Waits past the idle limit again, so that the next touch also starts from the slowed pace
        // and has something to undo.
        RunFor(LobbyFramePace::idleAfterSeconds + 0.5);
        EXPECT_EQ(Pace(), LobbyFramePace::idleFramesPerSecond) << "touch " << i;
    }
}

TEST_F(LobbyFramePaceTest, AMatchThatHidesTheLobbyDrawsEveryFrame) {
    RunFor(LobbyFramePace::idleAfterSeconds + 1);
    lobby.SetActive(false);
    EXPECT_EQ(Pace(), 0);
    RunFor(LobbyFramePace::idleAfterSeconds + 1);
    EXPECT_EQ(Pace(), 0);
}

TEST(FramePaceTest, StepsBetweenFramesNeverPassThePace) {
    // Steps are rounded up: 60 steps at 25 frames give 2.4, so 3 steps pass per frame. Zero and
    // negative limits give 1.
    const struct {
        int most, stepsPerSecond, steps;
    } cases[]{{0, 60, 1}, {30, 60, 2}, {25, 60, 3}, {60, 60, 1}, {120, 60, 1}, {-5, 60, 1}};
    for (const auto& [most, stepsPerSecond, steps] : cases) {
        FramePace::SetMostFramesPerSecond(most);
        EXPECT_EQ(FramePace::StepsPerFrame(stepsPerSecond), steps) << most << " at " << stepsPerSecond;
    }
    FramePace::SetMostFramesPerSecond(0);
}

} // namespace
