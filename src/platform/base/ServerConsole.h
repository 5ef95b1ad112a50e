#pragma once

#include "platform/base/Log.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

// The log of a server program: every line on the console, information on standard output and the rest on standard
// error, flushed at once so that a supervisor sees it as it happens.
class ServerConsole {
public:
    ServerConsole();

private:
    LogSink sink;
};

// Catches SIGINT and SIGTERM from now on; the flag they set tells the server to stop.
const std::atomic<bool>& StopOnSignals();

// A port given on the command line, 0 to 65535.
std::optional<uint16_t> ParsePort(std::string_view text);
