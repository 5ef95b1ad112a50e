/*
 * Copies the parent's flag to the child, while both exist.
 */
#include "core/behaviours/EnabledConstraint.h"

void EnabledConstraint::OnFrame() {
    if (active && parent && child)
        child->SetActive(parent->IsActiveSelf());
}
