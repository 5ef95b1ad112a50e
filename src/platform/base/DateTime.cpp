/*
 * Keeps a moment as one count of microseconds and works out calendar fields, text and ticks from
 * it. Parse builds a DateTime from the digits of a text and accepts it only if ToString gives the
 * same text back. Now and UtcNow read a shared clock that Calendar::Set fills and
 * Calendar::Advance moves; while it is empty they follow the system.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Resettable.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <ctime>

using namespace std::chrono;

namespace {

// Local time is worked out as `utc` plus `zone`, so Advance has only `utc` to move.
struct SetClock {
    DateTime utc;
    TimeSpan zone;
};
Resettable<std::optional<SetClock>> setClock;

TimeSpan SystemZone() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC at this moment, daylight saving included.
    return seconds(local.tm_gmtoff);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : point(sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second)) {}

DateTime DateTime::Now() {
    return UtcNow() + (*setClock ? (*setClock)->zone : SystemZone());
}

DateTime DateTime::UtcNow() {
    return *setClock ? (*setClock)->utc : DateTime(1970, 1, 1) + system_clock::now().time_since_epoch();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view shape = "00/00/0000 00:00:00";
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    // Lengths are compared too, so the fixed positions read below lie within the text and hold
    // digits.
    if (!std::ranges::equal(text, shape, fits))
        return std::nullopt;

    const auto number = [&](size_t at, size_t digits) { return ParseInt(text.substr(at, digits)).value_or(0); };
    if (number(0, 2) < 1 || number(0, 2) > 12) // The calendar gives no defined day in a month that does not exist.
        return std::nullopt;
    // 02/31/2023 becomes 1 February plus 30 days, which prints as 03/03/2023 and is refused. Year
    // 0000 falls before the minimum date.
    const DateTime parsed(number(6, 4), number(0, 2), number(3, 2), number(11, 2), number(14, 2), number(17, 2));
    // A 31st of February or a 25th hour rolls over, and so no longer reads the same.
    if (parsed < DateTime() || parsed.ToString() != text)
        return std::nullopt;
    return parsed;
}

std::string DateTime::ToString() const {
    const hh_mm_ss time(floor<seconds>(point - Date().point));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate().day()));
}

DateTime DateTime::Date() const {
    DateTime midnight;
    // floor goes to the earlier midnight before 1970 as well, where a plain cast would round
    // towards 1970 and give the next day.
    midnight.point = floor<days>(point);
    return midnight;
}

int64_t DateTime::Ticks() const {
    constexpr int64_t ticksPerMicrosecond = 10;
    return (point - DateTime().point).count() * ticksPerMicrosecond;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime later;
    later.point = point + round<microseconds>(span);
    return later;
}

year_month_day DateTime::CivilDate() const {
    return floor<days>(point);
}

void Calendar::Set(DateTime localTime, TimeSpan aheadOfUtc) {
    // 12:00 set as two hours ahead is kept as 10:00 UTC, and Now adds the two hours back.
    setClock = SetClock{localTime - aheadOfUtc, aheadOfUtc};
}

void Calendar::Advance(TimeSpan span) {
    if (*setClock)
        (*setClock)->utc = (*setClock)->utc + span;
}
