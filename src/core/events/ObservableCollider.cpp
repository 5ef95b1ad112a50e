/*
 * Finds the object's collider on demand and, at the end, drops the observers of all four contact
 * events.
 */
#include "core/events/ObservableCollider.h"

#include "platform/physics/Collider.h"

Collider* ObservableCollider::ObsCollider() const {
    return Object().Find<Collider>();
}

void ObservableCollider::OnEnd() {
    OnTrigEnter.Clear();
    OnTrigExit.Clear();
    OnColEnter.Clear();
    OnColExit.Clear();
}
