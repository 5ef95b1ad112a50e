/*
 * Turns an error code into a full error with the HTTP status that belongs to it, and an error into
 * readable text. Several codes share a status, such as 409 for a limit, a wrong price and too
 * little currency, so a caller who needs the exact reason must read the code.
 */
#include "platform/backend/BackendError.h"

#include <fmt/format.h>

namespace {

std::pair<int, const char*> HttpStatusOf(BackendErrorCode code) {
    switch (code) {
    case BackendErrorCode::Unreachable:
        // No HTTP answer came, so there is no status to give.
        return {0, ""};
    case BackendErrorCode::UnreadableAnswer:
        return {502, "Bad Gateway"};
    case BackendErrorCode::TooManyCalls:
        return {429, "Too Many Requests"};
    case BackendErrorCode::UnknownCall:
        return {404, "Not Found"};
    case BackendErrorCode::MalformedRequest:
        return {400, "Bad Request"};
    case BackendErrorCode::RequestTooLarge:
        return {413, "Payload Too Large"};
    case BackendErrorCode::NotLoggedIn:
        return {401, "Unauthorized"};
    case BackendErrorCode::Forbidden:
        return {403, "Forbidden"};
    case BackendErrorCode::NoSuchAccount:
    case BackendErrorCode::NoSuchItem:
        return {404, "Not Found"};
    case BackendErrorCode::LimitReached:
    case BackendErrorCode::WrongPrice:
    case BackendErrorCode::NotEnoughCurrency:
        return {409, "Conflict"};
    case BackendErrorCode::StorageFailure:
        return {500, "Internal Server Error"};
    }
    // Reached only by a number that is none of the enum's values.
    return {500, "Internal Server Error"};
}

} // namespace

BackendError BackendError::Of(BackendErrorCode code, std::string message, Details details) {
    const auto [httpCode, httpStatus] = HttpStatusOf(code);
    return {.code = code,
            .message = std::move(message),
            .details = std::move(details),
            .httpCode = httpCode,
            .httpStatus = httpStatus};
}

// A field with two problems takes two indented lines, and an error without details leaves the
// first line alone.
std::string BackendError::Report() const {
    std::string report = fmt::format("{}: {}", EnumName(code), message);
    for (const auto& [field, problems] : details)
        for (const std::string& problem : problems)
            report += fmt::format("\n  {}: {}", field, problem);
    return report;
}
