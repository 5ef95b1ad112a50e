#pragma once

#include "platform/backend/BackendError.h"

#include <string>

// Backend errors as log text.
namespace BackendExt {

// The message, then every detail of every field after ": ", separated by ", ".
std::string GetFormattedError(const BackendError& error);
// The formatted error and four lines: the code's name, the message, the HTTP code and the HTTP status.
std::string GetDetailedError(const BackendError& error);

} // namespace BackendExt
