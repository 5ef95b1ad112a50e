#include "apps/playtest/PlaytestLog.h"

PlaytestLog::PlaytestLog()
    // The game's own log file shows the lines on the console.
    : sink([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); }) {}

bool PlaytestLog::Contains(std::string_view text) {
    bool found = false;
    for (Line& line : lines)
        if (line.text.find(text) != std::string::npos)
            found = line.isExpected = true;
    return found;
}

std::vector<std::string> PlaytestLog::UnexpectedErrors() const {
    std::vector<std::string> errors;
    for (const Line& line : lines)
        if (line.level == LogLevel::Error && !line.isExpected)
            errors.push_back(line.text);
    return errors;
}
