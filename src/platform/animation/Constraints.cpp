/*
 * Places each object from its source once a step through the virtual Follow, which runs only while
 * the source handle still resolves.
 */
#include "platform/animation/Constraints.h"

void PositionConstraint::Advance() {
    if (const SceneObject* leader = source.Get())
        Follow(*leader);
}

void PositionConstraint::Follow(const SceneObject& leader) {
    Object().SetPosition(leader.Position() + offset);
}

void ParentConstraint::Follow(const SceneObject& leader) {
    Object().SetPosition(leader.Position() + leader.Rotation() * offset);
    Object().SetRotation(leader.Rotation());
}
