#pragma once

#include "platform/animation/AnimatorGraph.h"

class FollowCam;
class SceneObject;

// The follow camera's zoom and shakes. The zoom is a short nudge toward the target whose end lets the camera step
// back; the shakes grow with their weight. Shared by every follow camera.
SharedAnimatorGraph MakeFollowCamMotion();

// Makes a camera object the match's follow camera, with its animator, at the rig's pitch.
FollowCam& AddFollowCam(SceneObject& camera);
