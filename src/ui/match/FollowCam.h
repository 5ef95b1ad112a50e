#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

class Animator;
class SceneObject;

enum class CameraShakeType { Light = 0, Medium = 1, Heavy = 2 };

// The main camera of both play scenes. It hangs on a rig of three joints: a pivot that trails the followed object, a
// lower arm that holds the camera high above and behind it, and an upper arm that slides along the line of sight, so
// that the camera steps back as the followed avatar grows. It reads nothing of the game; others call it.
//
// Zooms and pull-backs wait for the "CamZoom" animation to call OnCamZoomAnimEnded before they move, so the camera's
// animator must carry that event.
class FollowCam : public Component {
public:
    Handle<SceneObject> target; // May be set directly, or through TargettoFollow.
    float zOffset = 0;          // World units along the line of sight; more negative is farther back.
    float lerpAmount = 0.5f;    // The share of the remaining distance that the pivot covers in each frame.
    Vec3 initCamOffset{0, 100, -60};
    Quat initCamRot = Quat::Euler(57, 0, 0);
    float camPullBackAmount = 20;

    // The rig, made when the camera wakes. It lives as long as the scene.
    Handle<SceneObject> pivot, lowerArm, upperArm;
    Vec3 lastPivotPos;
    Handle<Animator> animator;
    bool didZoomAnim = false;

    void TargettoFollow(Handle<SceneObject> newTarget) { target = newTarget; }

    // Eases the zoom by z; x and y are not used.
    void AddToOffset(float x, float y, float z);
    void AddSetOffset();
    // Eases `zOffset` to newOffZ once the zoom animation has played. Each step starts where the last one ended, so the
    // motion eases out.
    Routine LerpOffsets(float newOffZ);

    void PullBack();
    void PullBackBy(float num);
    void PullBackInstant();

    void TriggerCamShake(CameraShakeType type);
    void TriggerLightCamShake();
    void TriggerMediumCamShake();
    void TriggerHeavyCamShake();
    void TriggerCamZoom();
    // Called by the zoom animation's event at its end.
    void OnCamZoomAnimEnded() { didZoomAnim = true; }

    void OnWake() override;
    void OnStart() override;

private:
    Routine Follow();
    Routine PullBackByHelper(float num);
    // Takes the end of a zoom animation for the caller; another waiting routine waits for the next one.
    Routine AwaitZoomAnimation();
    void SetTrigger(std::string_view name) const;
};
