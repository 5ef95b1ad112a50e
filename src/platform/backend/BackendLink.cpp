/*
 * Packs an error into a reply, and reads one back out of a reply that is no success.
 */
#include "platform/backend/BackendLink.h"

#include "platform/data/JsonMapping.h"

BackendReply BackendReply::Failure(const BackendError& error) {
    // An error without an HTTP status, such as Unreachable, travels as 500.
    return {.status = error.httpCode > 0 ? error.httpCode : 500, .body = ToJson(error).Dump()};
}

std::optional<BackendError> BackendReply::Error() const {
    if (status == ok)
        return std::nullopt;
    if (auto error = TryFromJsonText<BackendError>(body))
        return error;
    auto unreadable = BackendError::Of(BackendErrorCode::UnreadableAnswer, "The backend's answer could not be read");
    unreadable.httpCode = status;
    return unreadable;
}
