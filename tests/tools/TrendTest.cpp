#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "playtest/Trend.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Ten readings a game hour, for `hours`, of what `figure` gives at each time.
void Feed(playtest::Trend& trend, double hours, const std::function<double(double)>& figure) {
    for (int reading = 0; reading <= static_cast<int>(hours * 10); ++reading) {
        const double now = reading / 10.0;
        trend.Add(now, figure(now));
    }
}

TEST(TrendTest, OnlyAFloorThatKeepsRisingIsALeak) {
    const std::pair<const char*, std::function<double(double)>> levelling[] = {
        // The warm-up may climb as steeply as it likes.
        {"fills up first", [](double hours) { return hours < 1 ? 100 * hours : 100; }},
        // Every hour has a new high, but the low readings stay where they were.
        {"peaks", [](double hours) { return std::fmod(hours, 1) > 0.85 ? 100 + 10 * hours : 100; }},
        {"wavers", [](double hours) { return 100 + 3 * std::sin(hours * 7); }},
        {"climbs within the tolerance", [](double hours) { return 100 + 0.3 * hours; }},
        // Steps that stop: the monkey opens six stages and then has no more.
        {"rises for a while", [](double hours) { return 100 + 5 * std::min(std::floor(hours), 4.0); }},
    };
    for (const auto& [name, figure] : levelling) {
        playtest::Trend trend("the save", "bytes", {});
        EXPECT_NO_THROW(Feed(trend, 12, figure)) << name;
    }

    playtest::Trend leaking("the save", "bytes", {});
    EXPECT_THAT([&] { Feed(leaking, 12, [](double hours) { return 100 + 2 * hours; }); },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr("the save keeps growing: its least in each game hour from 1 to 6 was 102, 104, 106, "
                              "108, 110 bytes")));
}

TEST(TrendTest, TellsTheRiseInAnHourAfterTheWarmUp) {
    playtest::Trend trend("the memory in use", "MiB", {.warmUpHours = 2, .risingHours = 100});
    Feed(trend, 6, [](double hours) { return hours < 2 ? 500 : 40 + 3 * hours; });
    EXPECT_NEAR(trend.PerHour(), 3, 1e-9);
    EXPECT_EQ(trend.Floors().size(), 5);
}

}  // namespace
