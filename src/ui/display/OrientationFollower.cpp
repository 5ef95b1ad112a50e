/*
 * Polls the screen every frame and hands each new orientation to the subclass's Apply, having
 * stored it in lastDeviceOrientation first.
 */
#include "ui/display/OrientationFollower.h"

void OrientationFollower::OnStart() {
    Follow();
}

void OrientationFollower::OnFrame() {
    if (DisplayOrientation::CurrentDisplayOrientation() != lastDeviceOrientation)
        Follow();
}

void OrientationFollower::Follow() {
    lastDeviceOrientation = DisplayOrientation::CurrentDisplayOrientation();
    Apply(lastDeviceOrientation);
}
