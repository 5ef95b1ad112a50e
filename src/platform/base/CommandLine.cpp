/*
 * Wraps CLI11 so that its header stays out of `CommandLine.h`. Options are declared first, each
 * bound by reference to a caller's variable, and `Parse` fills them in, so those variables must
 * still exist then.
 */
#include "platform/base/CommandLine.h"

#include <CLI/CLI.hpp>

CommandLine::CommandLine(const std::string& description) : app(std::make_unique<CLI::App>(description)) {}

CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    app->add_option(name, value, help);
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    // `take_all` keeps every value when the option is repeated.
    app->add_option(name, values, help)->take_all();
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    app->add_flag(name, value, help);
}

void CommandLine::Positional(const std::string& name, std::string& value, const std::string& help) {
    app->add_option(name, value, help)->required();
}

std::optional<int> CommandLine::Parse(int count, const char* const* arguments) {
    try {
        app->parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& stop) {
        // CLI11 reports --help by throwing too; `exit` prints the fitting text and returns the
        // code, 0 for help.
        return app->exit(stop);
    }
}
