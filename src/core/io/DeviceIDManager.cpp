/*
 * Passes on, by reference, the identifier that the engine's Device holds.
 */
#include "core/io/DeviceIDManager.h"

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

namespace DeviceIDManager {

const std::string& GetDeviceID() {
    return Engine::Get<Device>().Identifier();
}

} // namespace DeviceIDManager
