/*
 * Starts a timer on each enable, and reads `destroy` only when it runs out, so the choice can
 * still change while waiting.
 */
#include "core/behaviours/DisableTimed.h"

#include "core/extensions/SceneObjectExt.h"

void DisableTimed::OnEnable() {
    StartAfter(disableAfterSeconds, {this, [this] {
                                         if (destroy)
                                             Destroy(Object());
                                         else
                                             SceneObjectExt::WithActiveFlag(Object(), false);
                                     }});
}
