/*
 * Declares setters that change the given collider in place and return that same one, not a copy.
 */
#pragma once

#include "platform/math/Vec3.h"

class Collider;
class BoxCollider;

namespace Qeld::ColliderExt {

Collider& WithTriggerFlag(Collider& collider, bool isTrigger);
BoxCollider& WithSize(BoxCollider& collider, Vec3 size);

} // namespace Qeld::ColliderExt

namespace ColliderExt = Qeld::ColliderExt;
