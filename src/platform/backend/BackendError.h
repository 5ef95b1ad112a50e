#pragma once

#include "platform/base/Describe.h"

#include <map>

enum class BackendErrorCode {
    Unreachable, // No answer came, so the call may or may not have taken effect.
    UnreadableAnswer,
    TooManyCalls,
    UnknownCall,
    MalformedRequest,
    RequestTooLarge,
    NotLoggedIn,
    Forbidden,
    NoSuchAccount,
    LimitReached,
    NoSuchItem,
    WrongPrice,
    NotEnoughCurrency,
    StorageFailure,
};
DESCRIBE_ENUM(BackendErrorCode, Unreachable, UnreadableAnswer, TooManyCalls, UnknownCall, MalformedRequest,
              RequestTooLarge, NotLoggedIn, Forbidden, NoSuchAccount, LimitReached, NoSuchItem, WrongPrice,
              NotEnoughCurrency, StorageFailure)

// Why a call failed. A call that the backend refuses has changed nothing.
struct BackendError {
    using Details = std::map<std::string, std::vector<std::string>>; // What is wrong with each field.

    BackendErrorCode code = BackendErrorCode::Unreachable;
    std::string message;
    Details details;
    int httpCode = 0;
    std::string httpStatus;

    // With the HTTP status that goes with the code.
    static BackendError Of(BackendErrorCode code, std::string message, Details details = {});

    // The code, the message and a line for each detail.
    std::string Report() const;
};
DESCRIBE_FIELDS(BackendError, code, message, details, httpCode, httpStatus)
