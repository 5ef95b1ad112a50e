/*
 * Passes each line to the registered writers in the order they were added, or to the console when
 * there are none. One mutex guards the list and is held while writers run, so a sink's destructor
 * waits for a line in progress on another thread.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// Recursive, so that a writer may itself log on the same thread without a deadlock.
std::recursive_mutex sinksMutex;
std::vector<const LogSink::Writer*> writers;

std::string WithoutColourTags(std::string_view line) {
    std::string plain;
    while (!line.empty()) {
        // "<color=red>Hi</color>" gives "Hi"; a tag that is never closed by '>' stays as text.
        const bool atTag = line.starts_with("<color=") || line.starts_with("</color>");
        if (const size_t end = atTag ? line.find('>') : std::string_view::npos; end != std::string_view::npos) {
            line.remove_prefix(end + 1);
        } else {
            plain += line.front();
            line.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(sinksMutex);
    if (writers.empty())
        WriteToConsole(level, line);
    for (const LogSink::Writer* writer : writers)
        (*writer)(level, line);
}

LogSink::LogSink(Writer writer) : writer(std::move(writer)) {
    const std::scoped_lock lock(sinksMutex);
    // The member's address, not the parameter's, which would dangle after this constructor.
    writers.push_back(&this->writer);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(sinksMutex);
    std::erase(writers, &writer);
}

void WriteToConsole(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info)
        return;
    const char* label = level == LogLevel::Error ? "error" : "warning";
    std::fprintf(stderr, "%s: %s\n", label, WithoutColourTags(line).c_str());
}
