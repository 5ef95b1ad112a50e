#include "platform/replication/NetLog.h"

#include "platform/base/Log.h"

void NetLog::RemoveAll() {
    for (const auto& writer : writers)
        writer->Dispose();
    writers.clear();
}

void NetLog::Info(std::string_view line) const {
    for (const auto& writer : writers)
        writer->Info(line);
}

void NetLog::Debug(std::string_view line) const {
    for (const auto& writer : writers)
        writer->Debug(line);
}

void NetLog::Warn(std::string_view line) const {
    for (const auto& writer : writers)
        writer->Warn(line);
}

void NetLog::Error(std::string_view line) const {
    for (const auto& writer : writers)
        writer->Error(line);
}

void GameLogWriter::Info(std::string_view line) const {
    WriteLog(LogLevel::Info, line);
}

void GameLogWriter::Warn(std::string_view line) const {
    WriteLog(LogLevel::Warning, line);
}

// The library's errors are what callers did wrong and were refused for, such as a write without authority; they are
// warnings to the game, which goes on.
void GameLogWriter::Error(std::string_view line) const {
    WriteLog(LogLevel::Warning, line);
}
