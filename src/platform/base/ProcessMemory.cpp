/*
 * Reads the status file afresh at each call and picks out one field.
 */
#include "platform/base/ProcessMemory.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

// A line of /proc/self/status such as "VmRSS:   123456 kB".
std::optional<double> StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The colon must follow at once, so a longer name with the same beginning does not match.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return std::nullopt;
}

} // namespace

std::optional<double> ResidentMemoryMiB() {
    return StatusMiB("VmRSS");
}

std::optional<double> PeakResidentMemoryMiB() {
    return StatusMiB("VmHWM");
}
