#pragma once

#include <string>
#include <utility>

namespace Qeld {

// A failure described by its message. Derived errors may give their message another way; the text form follows.
class Error {
public:
    Error(std::string message) : message(std::move(message)) {}
    Error(const char* message) : message(message) {}
    virtual ~Error() = default;
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;

    // The text form is the message, as a derived error gives it.
    virtual std::string ToString() const { return Message(); }
    virtual const std::string& Message() const { return message; }

protected:
    Error() = default; // For derived errors, which leave the message empty.

private:
    std::string message;
};

namespace Functional {

inline Qeld::Error Error(std::string message) {
    return Qeld::Error(std::move(message));
}

} // namespace Functional

} // namespace Qeld
