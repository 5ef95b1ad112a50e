#pragma once

#include "platform/base/Log.h"

#include <string>
#include <vector>

// Everything that the game logs during a playtest. An error fails the run unless a `logged` condition asked for it.
class PlaytestLog {
public:
    PlaytestLog();

    // Marks the lines that contain it as expected.
    bool Contains(std::string_view text);
    std::vector<std::string> UnexpectedErrors() const;

private:
    struct Line {
        LogLevel level;
        std::string text;
        bool isExpected = false;
    };

    std::vector<Line> lines;
    LogSink sink;
};
