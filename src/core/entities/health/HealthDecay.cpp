/*
 * Takes each frame's time off a timer until it is no longer positive.
 */
#include "core/entities/health/HealthDecay.h"

#include "platform/scene/Time.h"

namespace Qeld {

void HealthDecay::OnFrame() {
    if (timeElapsed > 0)
        timeElapsed -= Time::Delta();
}

} // namespace Qeld
