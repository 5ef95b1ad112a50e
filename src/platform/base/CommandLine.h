#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// The options of a program, with its --help. Each option writes into a variable of the caller.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    void Option(const std::string& name, std::string& value, const std::string& help);
    // May be given several times.
    void Option(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);
    void Positional(const std::string& name, std::string& value, const std::string& help);

    // The exit code when the program should stop at once: after --help, or with a message on standard error after a
    // mistake.
    std::optional<int> Parse(int count, const char* const* arguments);

private:
    std::unique_ptr<CLI::App> app;
};
