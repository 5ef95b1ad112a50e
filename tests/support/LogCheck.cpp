/*
 * Keeps each logged line in a list under one lock, and reports the errors still marked when the
 * test object goes.
 */
#include "support/LogCheck.h"

#include "platform/base/Strings.h"

#include <gtest/gtest.h>

// The sink is declared last, so it is built after the list it fills and destroyed before it.
LogCheck::LogCheck()
    : sink([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(mutex);
          lines.push_back({std::string(text), level == LogLevel::Error});
      }) {}

LogCheck::~LogCheck() {
    const std::scoped_lock lock(mutex);
    for (const Line& line : lines)
        if (line.isUnexpectedError)
            ADD_FAILURE() << "Logged an error: " << line.text;
}

bool LogCheck::Logged(std::string_view text) {
    const std::scoped_lock lock(mutex);
    bool found = false;
    // The loop goes on after a match, so one question excuses all matching errors so far, but none
    // that come later.
    for (Line& line : lines) {
        if (Contains(line.text, text)) {
            line.isUnexpectedError = false;
            found = true;
        }
    }
    return found;
}
