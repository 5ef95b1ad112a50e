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

// The run opens close over the shark, and steps back to its playing height as the countdown starts.
constexpr Vec3 runStartOffset{0, 0, 30};
constexpr float runZoomOutTime = 1.5f;

// The zoom and the shakes of every follow camera.
AnimatorGraph& AddFollowCamStates(AnimatorGraph& graph) {
    return graph
        .State("Zoom",
               AnimationClip()
                   .Move("", {{0, {}}, {zoomTime * 0.4f, {0, 0, 3}, Ease::Out}, {zoomTime, {}, Ease::InOut}})
                   .Call(zoomTime, &FollowCam::OnCamZoomAnimEnded),
               {.trigger = "CamZoom", .next = "Idle"})
        .State("LightShake", Shake(0.25f, 0.6f), {.trigger = "LightShake", .next = "Idle"})
        .State("MediumShake", Shake(0.35f, 1.4f), {.trigger = "MediumShake", .next = "Idle"})
        .State("HeavyShake", Shake(0.5f, 3), {.trigger = "HeavyShake", .next = "Idle"});
}

} // namespace

SharedAnimatorGraph MakeFollowCamMotion() {
    static const SharedAnimatorGraph graph = [] {
        AnimatorGraph made;
        made.State("Idle");
        return AddFollowCamStates(made).Share();
    }();
    return graph;
}

SharedAnimatorGraph MakeRunCamMotion() {
    static const SharedAnimatorGraph graph = [] {
        AnimatorGraph made;
        made.State("Idle")
            .State("InitialCamPos", AnimationClip().Move("", {{0, runStartOffset}}))
            .State("InitialZoom", AnimationClip().Move("", {{0, runStartOffset}, {runZoomOutTime, {}, Ease::InOut}}),
                   {.trigger = "InitialZoom", .next = "Idle"});
        return AddFollowCamStates(made).Share();
    }();
    return graph;
}

namespace {

FollowCam& AddFollowCamWith(SceneObject& camera, SharedAnimatorGraph motion) {
    // The rig takes the animator and the camera's rotation when it wakes, inside Add.
    camera.SetRotation(FollowCam().initCamRot);
    camera.Add<Animator>(std::move(motion));
    return camera.Add<FollowCam>();
}

} // namespace

FollowCam& AddFollowCam(SceneObject& camera) {
    return AddFollowCamWith(camera, MakeFollowCamMotion());
}

FollowCam& AddRunFollowCam(SceneObject& camera) {
    return AddFollowCamWith(camera, MakeRunCamMotion());
}
