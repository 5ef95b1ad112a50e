/*
 * Turns a backend error into text in two depths; the detailed form starts with the short one.
 */
#include "meta/account/BackendExt.h"

#include "platform/base/Strings.h"

namespace BackendExt {

std::string GetFormattedError(const BackendError& error) {
    std::vector<std::string> messages;
    // Field names are dropped: the message "Invalid input" with the details "too short" and
    // "taken" becomes "Invalid input: too short, taken".
    for (const auto& [field, fieldMessages] : error.details)
        messages.insert(messages.end(), fieldMessages.begin(), fieldMessages.end());
    return error.details.empty() ? error.message : error.message + ": " + Join(messages, ", ");
}

std::string GetDetailedError(const BackendError& error) {
    return fmt::format("{}\nError: {}\nMessage: {}\nHttpCode: {}\nHttpStatus: {}", GetFormattedError(error),
                       EnumName(error.code), error.message, error.httpCode, error.httpStatus);
}

} // namespace BackendExt
