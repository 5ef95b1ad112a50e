/*
 * Pins down the one text form of DateTime, month/day/year with a 24-hour clock, and its count of
 * ticks. Dates go out through ToString and back through Parse, first under a locale that would
 * spoil the digits, then with texts that Parse must refuse. The first test swaps the process-wide
 * locale and puts it back at its end.
 */
#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

#include <locale>

namespace {

// Groups thousands with dots and writes a decimal comma, as some players' machines do.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size: in threes, so a year written through this locale
    // would read 12.345.
    std::string do_grouping() const override { return "\3"; }
};

TEST(DateTime, IsStoredInOneFormWhateverTheLocale) {
    // The locale takes ownership of the facet, so nothing here deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    const DateTime date(2031, 2, 3, 4, 5, 6);
    EXPECT_EQ(date.ToString(), "02/03/2031 04:05:06");
    EXPECT_EQ(DateTime::Parse("02/03/2031 04:05:06"), date);
    EXPECT_EQ(DateTime(12345, 12, 31, 23, 59, 59).ToString(), "12/31/12345 23:59:59");
    // EXPECT goes on after a failure, where ASSERT would return and leave this locale to later
    // tests.
    std::locale::global(previous);
}

TEST(DateTime, TextThatCannotBeReadCountsAsAbsent) {
    for (const char* text : {"", "garbage", "2031-02-03 04:05:06", "3/2/2031 04:05:06", "02/03/2031 4:05:06",
                             "02/03/2031", "02/03/2031 04:05:06 PM", "02/30/2031 00:00:00", "13/01/2031 00:00:00",
                             "02/03/2031 24:00:00", "02/03/2031 23:60:00", "00/01/2031 00:00:00", "01/01/0000 00:00:00",
                             "02.03.2031 04:05:06", "+2/03/2031 04:05:06"})
        EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';

    for (const char* text : {"01/01/0001 00:00:00", "02/29/2032 12:00:00", "12/31/9999 23:59:59"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
}

TEST(DateTime, CountsTicksOfAHundredNanosecondsFromTheMinimumDate) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    // One day is 86,400 seconds of 10,000,000 ticks each.
    EXPECT_EQ(DateTime(1, 1, 2).Ticks(), 864'000'000'000);
    // A known reading: midnight at the start of 2000 lies 630,822,816,000,000,000 ticks after the minimum.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
}

} // namespace
