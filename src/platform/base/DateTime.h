#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// `count()` is in seconds. Any chrono duration converts to it: `DateTime::Now() + std::chrono::hours(2)`.
using TimeSpan = std::chrono::duration<double>;

// A reading of a calendar clock, in no particular zone. The default is the minimum date, 01/01/0001 00:00:00.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // These read the Calendar, which tests and playtests can set.
    static DateTime Now();
    static DateTime UtcNow();

    // Both use "MM/dd/yyyy HH:mm:ss", the one form in which dates are stored.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    // Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    // 100-nanosecond ticks since the minimum date, the form in which some stored moments are kept.
    int64_t Ticks() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return point - earlier.point; }
    auto operator<=>(const DateTime&) const = default;

private:
    using Point = std::chrono::sys_time<std::chrono::microseconds>;
    std::chrono::year_month_day CivilDate() const;

    Point point = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
};

// The device's calendar clock. It follows the system's until it is set; from then on it moves with the engine's steps.
namespace Calendar {
void Set(DateTime localTime, TimeSpan aheadOfUtc = {});
void Advance(TimeSpan span);
} // namespace Calendar
