#include "platform/base/ServerConsole.h"

#include "platform/base/Strings.h"

#include <cstdio>

ServerConsole::ServerConsole()
    : sink([](LogLevel level, std::string_view line) {
          FILE* stream = level == LogLevel::Info ? stdout : stderr;
          std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
          std::fflush(stream);
      }) {}

std::optional<uint16_t> ParsePort(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number || *number < 0 || *number > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(*number);
}
