#pragma once

#include "platform/animation/AnimatorGraph.h"

class FollowCam;
class SceneObject;

// The follow camera's zoom and shakes. The zoom is a short nudge toward the target whose end lets the camera step
// back; the shakes grow with their weight. Shared by every follow camera.
SharedAnimatorGraph MakeFollowCamMotion();

// The same with the run's opening: the state "InitialCamPos" holds the camera close, and the trigger "InitialZoom"
// takes it back to its playing height.
SharedAnimatorGraph MakeRunCamMotion();

// Makes a camera object the match's follow camera, with its animator, at the rig's pitch.
FollowCam& AddFollowCam(SceneObject& camera);
// The run's follow camera, with the run's opening.
FollowCam& AddRunFollowCam(SceneObject& camera);
