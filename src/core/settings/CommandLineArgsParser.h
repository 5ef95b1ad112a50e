#pragma once

#include <string>
#include <string_view>

namespace Qeld::IO::CommandLineArgsParser {

// The value of the first argument that reads key, delimiter, value; empty when there is none.
std::string Parse(std::string_view key, char delimiter);

// Whether an argument is `arg`, alone or followed by "=" and a value.
bool HasArg(std::string_view arg);

} // namespace Qeld::IO::CommandLineArgsParser
