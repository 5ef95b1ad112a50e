#pragma once

#include "platform/base/Log.h"

#include <deque>
#include <string>
#include <vector>

// What the game logs during a playtest: every warning and error, and the latest of the other lines, so that a long
// playtest holds no more memory at its hundredth game than at its tenth. An error fails the run unless a `logged`
// condition asked for it.
class PlaytestLog {
public:
    // Far more than a match or a run logs.
    static constexpr size_t keptInfoLines = 20'000;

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

    std::vector<Line> warnings; // And errors.
    std::deque<Line> latestInfo;
    LogSink sink;
};
