/*
 * Checks three components that turn their object over time: a swing out and back, a steady
 * rotation and a gaze that follows a target. The tests run the game clock for a set time and
 * compare the resulting rotation or direction within a small tolerance.
 */
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/effects/LookAt.h"
#include "ui/effects/PingPongRotate.h"
#include "ui/effects/Rotator.h"

using MotionEffectsTest = EngineTest;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << fmt::format("{} instead of {}", actual, expected);
}

} // namespace

TEST_F(MotionEffectsTest, PingPongRotateSwingsOutAndBackOnTheGameClock) {
    SceneObject& sign = Spawn("Sign", [](SceneObject& object) {
        auto& swing = object.Add<PingPongRotate>();
        // At 10 degrees a second the 30 degrees take 3 s out and 3 s back: 15 degrees at 1.5 s, 30
        // at 3 s, and 0 again at 6 s. The swing goes toward negative y.
        swing.rotAmount = 30;
        swing.speed = 10;
    });
    RunFor(1.5);
    EXPECT_LT(Angle(sign.LocalRotation(), Quat::Euler(0, -15, 0)), 0.1f);
    RunFor(1.5);
    EXPECT_LT(Angle(sign.LocalRotation(), Quat::Euler(0, -30, 0)), 0.1f);
    RunFor(3);
    EXPECT_LT(Angle(sign.LocalRotation(), Quat()), 0.1f);
}

TEST_F(MotionEffectsTest, RotatorTurnsAboutItsOwnOrTheWorldsAxesWhateverTheFrameRate) {
    for (const int frameRate : {30, 60}) {
        Restart();
        Time::SetTargetFrameRate(frameRate);
        const auto tilted = [](Rotator::Space space) {
            return [space](SceneObject& object) {
                // Tipping the object takes its own y axis away from the world's; upright, both
                // spaces would give the same turn and the test could not tell them apart.
                object.SetLocalRotation(Quat::Euler(90, 0, 0));
                auto& rotator = object.Add<Rotator>();
                rotator.rotationSpeed = {0, 90, 0};
                rotator.rotationSpace = space;
            };
        };
        SceneObject& self = Spawn("Self", tilted(Rotator::Space::Self));
        SceneObject& world = Spawn("World", tilted(Rotator::Space::World));
        const Vec3 up = self.Up();
        RunFor(1);
        // About its own y, its up stays put; about the world's, its up swings round a quarter turn.
        ExpectNear(self.Up(), up);
        // At 90 degrees a second, 1 s makes a quarter turn, which takes this up vector from (0, 0,
        // 1) to (1, 0, 0).
        ExpectNear(world.Up(), Quat::Euler(0, 90, 0) * up);
    }
}

TEST_F(MotionEffectsTest, LookAtFollowsItsTargetWhileThereIsOne) {
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({10, 0, 0});
    SceneObject& looker = Spawn("Looker", [&](SceneObject& object) { object.Add<LookAt>().target = target; });
    Step();
    ExpectNear(looker.Forward(), {1, 0, 0});

    // With the target gone, the looker must get through further frames and keep its last
    // direction.
    Destroy(target);
    Step(2);
    ExpectNear(looker.Forward(), {1, 0, 0});
}
