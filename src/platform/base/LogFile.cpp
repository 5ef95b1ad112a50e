#include "platform/base/LogFile.h"

namespace {

std::filesystem::path Previous(const std::filesystem::path& file) {
    return std::filesystem::path(file).replace_extension(".previous" + file.extension().string());
}

std::ofstream Reopen(const std::filesystem::path& file) {
    std::error_code ignored; // A first launch has nothing to keep.
    std::filesystem::rename(file, Previous(file), ignored);
    return std::ofstream(file, std::ios::trunc);
}

} // namespace

LogFile::LogFile(const std::filesystem::path& file)
    : stream(Reopen(file)), sink([this](LogLevel level, std::string_view line) { Write(level, line); }) {
    if (!stream)
        LogWarning("The log cannot be kept in {}", file.string());
}

void LogFile::Write(LogLevel level, std::string_view line) {
    WriteToConsole(level, line);
    if (!stream)
        return;
    static constexpr const char* labels[] = {"info", "warning", "error"};
    stream << labels[static_cast<int>(level)] << ": " << line << '\n';
    // Flushed at once, so that the line before a crash is in the file.
    stream.flush();
}
