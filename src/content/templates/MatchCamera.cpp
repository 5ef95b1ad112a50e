#include "content/templates/MatchCamera.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "ui/match/FollowCam.h"

namespace {

// The nudge forward that marks a step back. The zoom waits for its end before it moves.
constexpr float zoomTime = 0.3f;

AnimationClip Shake(float seconds, float reach) {
    return AnimationClip().Move("", Vec3Curve::Shake(seconds, {reach, reach * 0.6f, 0}));
}

} // namespace

SharedAnimatorGraph MakeFollowCamMotion() {
    static const SharedAnimatorGraph graph =
        AnimatorGraph()
            .State("Idle")
            .State("Zoom",
                   AnimationClip()
                       .Move("", {{0, {}}, {zoomTime * 0.4f, {0, 0, 3}, Ease::Out}, {zoomTime, {}, Ease::InOut}})
                       .Call(zoomTime, &FollowCam::OnCamZoomAnimEnded),
                   {.trigger = "CamZoom", .next = "Idle"})
            .State("LightShake", Shake(0.25f, 0.6f), {.trigger = "LightShake", .next = "Idle"})
            .State("MediumShake", Shake(0.35f, 1.4f), {.trigger = "MediumShake", .next = "Idle"})
            .State("HeavyShake", Shake(0.5f, 3), {.trigger = "HeavyShake", .next = "Idle"})
            .Share();
    return graph;
}

FollowCam& AddFollowCam(SceneObject& camera) {
    // The rig takes the animator and the camera's rotation when it wakes, inside Add.
    camera.SetRotation(FollowCam().initCamRot);
    camera.Add<Animator>(MakeFollowCamMotion());
    return camera.Add<FollowCam>();
}
