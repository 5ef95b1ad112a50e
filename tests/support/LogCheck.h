#pragma once

#include "platform/base/Log.h"

#include <mutex>
#include <vector>

// Watches the log, and fails the test if it ends with an error that the test never asked about.
class LogCheck {
public:
    LogCheck();
    ~LogCheck();

    // Whether a line of any level contains the text. Errors that do count as expected.
    bool Logged(std::string_view text);

private:
    struct Line {
        std::string text;
        bool isUnexpectedError;
    };

    std::mutex mutex;
    std::vector<Line> lines;
    LogSink sink;
};
