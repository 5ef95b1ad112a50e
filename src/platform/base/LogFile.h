#pragma once

#include "platform/base/Log.h"

#include <filesystem>
#include <fstream>

// Keeps every line of the log in a file, and shows warnings and errors on the console. The file is started afresh
// at each launch; the one before is kept beside it, so a player can still send it after a crash.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);

private:
    void Write(LogLevel level, std::string_view line);

    std::ofstream stream;
    LogSink sink;
};
