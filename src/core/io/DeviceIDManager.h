#pragma once

#include <string>

namespace DeviceIDManager {

// The key to the player's account: never log it.
const std::string& GetDeviceID();

} // namespace DeviceIDManager
