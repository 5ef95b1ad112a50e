#include "core/io/ShutupWriter.h"

#include "platform/base/Log.h"

// Always, and not through the library's gated Log.
void ShutupWriter::Info(std::string_view line) const {
    if (!line.starts_with("Raising"))
        WriteLog(LogLevel::Info, line);
}
