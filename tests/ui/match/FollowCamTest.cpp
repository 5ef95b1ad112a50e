/*
 * Checks the rig that carries the match camera: a pivot that follows a target, and an upper arm
 * whose local z holds the zoom. Following, zooming and shaking act on different objects of the
 * rig, so the tests read the pivot, the arm and the camera's local position separately. A zoom is
 * a routine that waits for the end of the zoom animation and then eases the arm. Tests of timing
 * use a bare animator and report that end themselves, while the others let the game's own motion
 * run.
 */
#include "ui/match/FollowCam.h"
#include "content/templates/MatchCamera.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class FollowCamTest : public EngineTest {
protected:
    // With the game's own zoom animation, or with a bare animator whose zoom end the test calls itself.
    FollowCam& MakeCamera(bool withMotion) {
        SceneObject& camera = Spawn("Main Camera", [withMotion](SceneObject& object) {
            object.Add<Animator>(withMotion ? MakeFollowCamMotion() : SharedAnimatorGraph());
            object.Add<FollowCam>();
        });
        return camera.Get<FollowCam>();
    }

    // This is the zoom distance: 0 at rest and more negative the further back the camera stands,
    // with -20 for one pull back.
    static float UpperArmZ(const FollowCam& camera) { return camera.upperArm->LocalPosition().z; }
};

TEST_F(FollowCamTest, TheRigHoldsTheCameraHighBehindThePivot) {
    FollowCam& camera = MakeCamera(true);
    Step();
    ASSERT_TRUE(camera.pivot && camera.lowerArm && camera.upperArm);
    EXPECT_EQ(camera.pivot->name, "CameraPivot");
    EXPECT_EQ(camera.Object().Parent(), camera.upperArm.Get());
    EXPECT_LT(Distance(camera.Object().Position(), {0, 100, -60}), 1e-3f);

    // The upper arm slides along the line of sight, so a step back moves the camera up and away from the sea.
    camera.PullBackInstant();
    const Vec3 back = camera.Object().Position() - Vec3{0, 100, -60};
    // The arm looks down at 57 degrees, so 20 units back along it raise the camera by 20 * sin 57,
    // about 16.8, and move it back by 20 * cos 57, about 10.9.
    EXPECT_NEAR(back.y, 20 * std::sin(Radians(57)), 1e-3f);
    EXPECT_NEAR(back.z, -20 * std::cos(Radians(57)), 1e-3f);
}

TEST_F(FollowCamTest, ThePivotClosesHalfTheGapEachFrameUntilTheTargetIsGone) {
    FollowCam& camera = MakeCamera(true);
    SceneObject& boat = SceneObject::Create("boat");
    boat.SetPosition({10, 0, 0});
    Step(3);
    EXPECT_EQ(camera.pivot->Position(), Vec3()) << "nothing to follow yet";

    camera.TargettoFollow(boat);
    Step();
    // The boat stands at x = 10, so the pivot goes 0, 5, 7.5. The gap halves from frame to frame.
    EXPECT_NEAR(camera.pivot->Position().x, 5, 1e-4f);
    Step();
    EXPECT_NEAR(camera.pivot->Position().x, 7.5f, 1e-4f);

    Destroy(boat);
    Step(2);
    const Vec3 stoppedAt = camera.pivot->Position();
    SceneObject& next = SceneObject::Create("next");
    next.SetPosition({-50, 0, 0});
    // Writing the field directly avoids TargettoFollow, which would start the following anew. The
    // pivot must stay put, because the routine ended with the boat and does not look at the field
    // again.
    camera.target = next;
    Step(5);
    EXPECT_EQ(camera.pivot->Position(), stoppedAt) << "following ends with the first target";
}

TEST_F(FollowCamTest, ZoomsWaitForTheAnimationAndThenEaseBackWithoutALimit) {
    FollowCam& camera = MakeCamera(true);
    Step();
    // The x and y values differ from zero on purpose, so that the later check on x can show that
    // they are dropped.
    camera.AddToOffset(5, 7, -20);
    RunFor(0.2);
    EXPECT_EQ(UpperArmZ(camera), 0) << "still nudging in";
    RunFor(1.2);
    EXPECT_FLOAT_EQ(camera.zOffset, -20);
    EXPECT_FLOAT_EQ(UpperArmZ(camera), -20);
    EXPECT_EQ(camera.upperArm->LocalPosition().x, 0) << "x and y are not used";

    // Offsets add up: a second -20 takes the arm from -20 to -40, with no clamp in between.
    camera.AddToOffset(0, 0, -20);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(UpperArmZ(camera), -40);
}

TEST_F(FollowCamTest, APullBackTakesThirtyFramesAfterTheZoomEnds) {
    FollowCam& camera = MakeCamera(false);
    Step();
    camera.PullBackInstant();
    ASSERT_FLOAT_EQ(UpperArmZ(camera), -20);

    camera.PullBack();
    Step(10);
    EXPECT_FLOAT_EQ(UpperArmZ(camera), -20) << "waits for the zoom animation's end";
    EXPECT_TRUE(camera.animator->IsTriggerSet("CamZoom"));

    // The bare animator does not report the end of a zoom, so the routine stays parked until this
    // call.
    camera.OnCamZoomAnimEnded();
    // After 29 frames the arm must still be short of its goal, and the thirtieth must land on it,
    // which pins the length of the easing to the frame.
    Step(29);
    EXPECT_GT(UpperArmZ(camera), -40);
    Step();
    EXPECT_FLOAT_EQ(UpperArmZ(camera), -40);
    // The flag is used up by the pull back, so a later zoom has to wait for its own animation.
    EXPECT_FALSE(camera.didZoomAnim);
}

TEST_F(FollowCamTest, OneZoomEndReleasesOneWaitingRoutine) {
    FollowCam& camera = MakeCamera(false);
    Step();
    camera.PullBack();
    camera.PullBack();
    // Both routines wait on the same flag. The one that sees it first clears it and moves the arm
    // to -20, and the other goes on waiting until the second call takes the arm to -40.
    camera.OnCamZoomAnimEnded();
    RunFor(1);
    EXPECT_FLOAT_EQ(UpperArmZ(camera), -20);
    camera.OnCamZoomAnimEnded();
    RunFor(1);
    EXPECT_FLOAT_EQ(UpperArmZ(camera), -40);
}

TEST_F(FollowCamTest, EachShakeSetsItsOwnTrigger) {
    const std::vector<std::pair<CameraShakeType, std::string>> shakes{
        {CameraShakeType::Light, "LightShake"},
        {CameraShakeType::Medium, "MediumShake"},
        {CameraShakeType::Heavy, "HeavyShake"},
    };
    for (const auto& [type, trigger] : shakes) {
        // A fresh engine for each kind of shake keeps the cameras and triggers of the previous
        // round out of the check.
        Restart();
        FollowCam& camera = MakeCamera(false);
        camera.TriggerCamShake(type);
        for (const auto& [otherType, other] : shakes)
            EXPECT_EQ(camera.animator->IsTriggerSet(other), other == trigger) << trigger << " set " << other;
    }
}

TEST_F(FollowCamTest, TheShakesMoveTheCameraAndComeToRest) {
    FollowCam& camera = MakeCamera(true);
    Step();
    camera.TriggerHeavyCamShake();
    float furthest = 0;
    // The shake is sampled frame by frame because its peak lies somewhere within it, and a single
    // reading at the end could miss the movement.
    for (int i = 0; i < 20; ++i) {
        Step();
        furthest = std::max(furthest, camera.Object().LocalPosition().Length());
    }
    EXPECT_GT(furthest, 1);
    RunFor(1);
    // The shake moves the camera relative to its arm, so coming to rest means a local position of
    // zero.
    EXPECT_LT(camera.Object().LocalPosition().Length(), 1e-3f);
}

} // namespace
