#pragma once

#include "platform/base/DateTime.h"

#include <optional>
#include <string>

// A date that content stores as text, always as "MM/dd/yyyy HH:mm:ss" whatever the device's language. A text that
// cannot be read leaves the date absent, so that nothing takes it for a date long past.
struct UDateTime {
    std::optional<DateTime> dateTime; // Not stored.
    std::string _dateTime;            // The stored form.

    UDateTime() = default;
    UDateTime(DateTime value) : dateTime(value) { OnBeforeStore(); }

    operator std::optional<DateTime>() const { return dateTime; }

    // Called by whatever stores and loads it.
    void OnBeforeStore() { _dateTime = dateTime ? dateTime->ToString() : std::string(); }
    void OnAfterLoad() { dateTime = DateTime::Parse(_dateTime); }
};
