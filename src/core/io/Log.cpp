/*
 * Holds the phone test behind CanPrint, and logs exceptions by type and message through that same
 * gate.
 */
#include "core/io/Log.h"

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

namespace Qeld::Log {

bool IsDisabledPlatform() {
    // Without a Device the answer is false, so logging is not silenced.
    const Device* device = Engine::Find<Device>();
    return device && (device->RunsOn() == Platform::Android || device->RunsOn() == Platform::IPhone);
}

void Exception(const std::exception& exception) {
    Detail::Write(LogLevel::Error, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()), nullptr);
}

} // namespace Qeld::Log
