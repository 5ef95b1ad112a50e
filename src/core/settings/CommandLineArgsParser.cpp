/*
 * Searches the Device's command line by splitting each argument at a delimiter and comparing the
 * first piece with the wanted name, which must match exactly. Parse stops at the first match and
 * logs the outcome either way.
 */
#include "core/settings/CommandLineArgsParser.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

namespace Qeld::IO::CommandLineArgsParser {

std::string Parse(std::string_view key, char delimiter) {
    for (const std::string& argument : Engine::Get<Device>().commandLine) {
        const std::vector<std::string> pieces = Split(argument, delimiter);
        // An argument without the delimiter is a single piece, so it is passed over and the search
        // goes on.
        if (pieces.size() >= 2 && pieces[0] == key) {
            LogInfo("Parsing \"{}\" with value: {}", key, pieces[1]);
            return pieces[1];
        }
    }
    LogInfo("Parsing \"{}\". NO VALUE FOUND.", key);
    return {};
}

bool HasArg(std::string_view arg) {
    return std::ranges::any_of(Engine::Get<Device>().commandLine,
                               [&](const std::string& argument) { return Split(argument, '=')[0] == arg; });
}

} // namespace Qeld::IO::CommandLineArgsParser
