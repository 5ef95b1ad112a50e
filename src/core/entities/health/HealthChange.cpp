/*
 * Works out its figures through the handle, so the health must still exist when they are asked
 * for.
 */
#include "core/entities/health/HealthChange.h"

#include "core/entities/health/Health.h"

#include <fmt/format.h>

namespace Qeld {

// After a drop from 100 to 70 this gives -30; once another 20 is lost, the same record gives -50.
float HealthChange::Delta() const {
    return health->Amount() - oldAmount;
}

float HealthChange::Percentage() const {
    return health->Percentage();
}

std::string HealthChange::ToString() const {
    return fmt::format("Delta {} - Amount {} / Max {}", Delta(), health->Amount(), health->Max());
}

} // namespace Qeld
