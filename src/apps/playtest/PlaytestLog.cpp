/*
 * Sorts each log line by level as it arrives and later answers whether a text was logged; asking
 * also excuses the matching errors from the final list.
 */
#include "apps/playtest/PlaytestLog.h"

PlaytestLog::PlaytestLog()
    // The game's own log file shows the lines on the console.
    : sink([this](LogLevel level, std::string_view text) {
          if (level != LogLevel::Info) {
              warnings.push_back({level, std::string(text)});
              return;
          }
          latestInfo.push_back({level, std::string(text)});
          if (latestInfo.size() > keptInfoLines)
              latestInfo.pop_front();
      }) {}

bool PlaytestLog::Contains(std::string_view text) {
    bool found = false;
    // Every match is marked, not just the first, so the search does not stop early and repeats of
    // an expected error are excused too.
    const auto mark = [&](Line& line) {
        if (line.text.find(text) != std::string::npos)
            found = line.isExpected = true;
    };
    std::ranges::for_each(warnings, mark);
    std::ranges::for_each(latestInfo, mark);
    return found;
}

std::vector<std::string> PlaytestLog::UnexpectedErrors() const {
    std::vector<std::string> errors;
    for (const Line& line : warnings)
        if (line.level == LogLevel::Error && !line.isExpected)
            errors.push_back(line.text);
    return errors;
}
