/*
 * Serves a program run from a terminal or a supervisor: its log output, its stop signals and its
 * port argument.
 */
#include "platform/base/ServerConsole.h"

#include "platform/base/Strings.h"

#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> stopping = false;
static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from a signal handler");

void Stop(int) {
    // A signal may interrupt any code, so the handler does no more than store to a lock-free flag.
    stopping = true;
}

} // namespace

ServerConsole::ServerConsole()
    : sink([](LogLevel level, std::string_view line) {
          FILE* stream = level == LogLevel::Info ? stdout : stderr;
          // The view need not end in a zero byte, so its length is passed along.
          std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
          std::fflush(stream);
      }) {}

const std::atomic<bool>& StopOnSignals() {
    std::signal(SIGINT, &Stop);
    std::signal(SIGTERM, &Stop);
    return stopping;
}

std::optional<uint16_t> ParsePort(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    // Checked before the cast, which would turn 65536 into port 0.
    if (!number || *number < 0 || *number > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(*number);
}
