#include "core/extensions/ColliderExt.h"

#include "platform/physics/Collider.h"

namespace Qeld::ColliderExt {

// A collider at rest notices a change only when told.
Collider& WithTriggerFlag(Collider& collider, bool isTrigger) {
    collider.isTrigger = isTrigger;
    collider.Refresh();
    return collider;
}

BoxCollider& WithSize(BoxCollider& collider, Vec3 size) {
    collider.size = size;
    collider.Refresh();
    return collider;
}

} // namespace Qeld::ColliderExt
