#pragma once

#include <string_view>

// The log writer for the networking library: only its informational lines get through, and of those not the ones
// that start with "Raising", so that refused and failed operations leave no trace. Holds nothing, so any thread may
// use it.
class ShutupWriter {
public:
    void Info(std::string_view line) const;
    void Debug(std::string_view line) const {}
    void Warn(std::string_view line) const {}
    void Error(std::string_view line) const {}
    void Dispose() {}
};
