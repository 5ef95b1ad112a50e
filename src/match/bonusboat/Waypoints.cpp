/*
 * Publishes its child objects in one shared static list, emptied first so that waking again adds
 * no duplicates.
 */
#include "match/bonusboat/Waypoints.h"

#include "platform/scene/SceneObject.h"

void Waypoints::OnWake() {
    Points->clear();
    for (SceneObject* child : Object().Children())
        Points->push_back(Handle<SceneObject>(child));
}

void Waypoints::OnEnd() {
    Points->clear();
}
