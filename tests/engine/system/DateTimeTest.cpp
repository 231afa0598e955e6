/*
 * Checks parsing, printing and arithmetic of dates in a fixed time zone with summer time. Texts
 * without an offset or with Z keep their form, while other offsets are converted to the zone's
 * local time.
 */
#include <gtest/gtest.h>

#include "engine/system/DateTime.h"
#include "support/ScopedVariable.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Two hours ahead of UTC, and three in summer.
constexpr const char* kZone = "EET-2EEST,M3.5.0/3,M10.5.0/4";

TEST(DateTimeTest, TextsSurviveTheRoundTripAndOffsetsBecomeLocalTime) {
    const ScopedVariable zone("TZ", kZone);
    // 18:00 at -05:30 is 23:30 UTC, or 02:30 the next day at +03:00. Fractions keep seven digits,
    // so 12 nanoseconds vanish. On 31 March 02:30 is still before the change at 03:00 and keeps
    // +02:00.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {"2024-02-29T08:05:03.120Z", "2024-02-29T08:05:03.12Z"},
        {"2024-01-10T10:00:00.000000012+02:00", "2024-01-10T10:00:00+02:00"},
        {"2024-07-31T18:00:00-05:30", "2024-08-01T02:30:00+03:00"},
        {"2024-03-31T02:30:00+02:00", "2024-03-31T02:30:00+02:00"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    }
}

TEST(DateTimeTest, NonsenseIsRefused) {
    for (const char* text : {"", "2024-01-10", "2023-02-29T00:00:00", "0000-01-01T00:00:00", "2024-01-10T25:00:00",
                             "2024-01-10T10:00:00.", "2024-01-10T10:00:00+2", "2024-01-10T10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticCrossesYearsAndStopsAtTheEndsOfTheCalendar) {
    const DateTime eve(2024, 12, 31, 23, 30);
    // 23:30 plus 45 minutes is 00:15 on 1 January 2025.
    EXPECT_EQ((eve + 45min).Year(), 2025);
    EXPECT_EQ(eve - DateTime(2024, 12, 30), 47h + 30min);
    // The default value is the earliest date, so subtraction stops there; adding the longest
    // duration likewise stops in year 9999.
    EXPECT_EQ(DateTime() - 1h, DateTime());
    EXPECT_EQ((eve + DateTime::Duration::max()).Year(), 9999);
}

}  // namespace
