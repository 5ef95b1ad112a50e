#pragma once

#include "platform/base/Handle.h"

// Logs the exception that is being handled as an error, with the path of `culprit` if there is one.
void LogCurrentException(const Tracked* culprit);

// Runs one moment, routine step or handler. An exception ends that alone, and the game goes on.
template <class Code>
void Guarded(const Tracked* owner, Code&& code) {
    const Handle<const Tracked> culprit = owner; // The code may end its own owner.
    try {
        code();
    } catch (...) {
        LogCurrentException(culprit.Get());
    }
}
