/*
 * Turns the exception in flight into one line of the error log.
 */
#include "platform/base/Guarded.h"

#include "platform/base/Log.h"

void LogCurrentException(const Tracked* culprit) {
    const std::string where = culprit ? culprit->Path() : "a handler";
    try {
        // Rethrown to learn its type; with no exception being handled, this would end the program.
        throw;
    } catch (const std::exception& exception) {
        LogError("Exception in {}: {}", where, exception.what());
    } catch (...) {
        LogError("Exception in {}", where);
    }
}
