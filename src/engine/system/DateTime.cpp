/*
 * Keeps a moment as the time since the start of year 1, as read on its own clock, together with a
 * kind that says whose clock that is. Calendar fields and text are worked out from that count when
 * asked for. A local time may also carry the zone offset it was made with; without one, the offset
 * is looked up from the machine's zone rules. Arithmetic moves the clock reading, and ElapsedSince
 * takes the offsets out to get the time that really passed.
 */
#include "engine/system/DateTime.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Shared.h"
#include "engine/system/Host.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Duration = DateTime::Duration;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr Duration kUnixEpoch = chrono::sys_days{} - kFirstDay;
// One tick before year 10000, the upper limit for sums.
constexpr Duration kLastMoment = chrono::sys_days{chrono::year{10000} / 1 / 1} - kFirstDay - Duration{1};

// How far the machine's time zone is ahead of UTC at a UTC time, counted from the zero date.
chrono::minutes ZoneOffsetAt(Duration utc) {
    // Rounds down, so that times before 1970 also fall in the right second.
    const std::time_t seconds = chrono::floor<chrono::seconds>(utc - kUnixEpoch).count();
    std::tm fields{};
    // localtime_r need not load the zone settings by itself.
    tzset();
    localtime_r(&seconds, &fields);
    return chrono::duration_cast<chrono::minutes>(chrono::seconds{fields.tm_gmtoff});
}

// The first guess can fall on the wrong side of a change to or from summer time; the second cannot.
chrono::minutes ZoneOffsetOfLocal(Duration local) {
    // Say the zone goes from +1 to +2 at 01:00 UTC. Local 01:30 read as UTC first gives +2; that
    // leads to 23:30 UTC the day before, where the offset is +1, the right one.
    return ZoneOffsetAt(local - ZoneOffsetAt(local));
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// In a pattern, 0 stands for any digit.
bool HasShape(std::string_view text, std::string_view pattern) {
    // Lengths must match as well, so "+1:00" does not pass for "+00:00".
    return std::ranges::equal(text, pattern,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

// Expects digits in that range; the callers check the shape first.
int Digits(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (const char digit : text.substr(first, count)) {
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Takes a leading ".123" off the text. Digits finer than 100 ns are dropped.
Duration TakeFraction(std::string_view& text) {
    Duration fraction{0};
    // A dot with no digit after it stays in the text, and Parse then refuses the whole.
    if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1])) {
        return fraction;
    }
    Duration place = chrono::seconds{1};
    for (text.remove_prefix(1); !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
        // For ".25" the places are 0.1 s and 0.01 s, adding 0.2 and 0.05. Once the place is below
        // one tick it is 0, so further digits are taken off but add nothing.
        place /= 10;
        fraction += place * (text.front() - '0');
    }
    return fraction;
}

std::optional<chrono::minutes> ParseOffset(std::string_view text) {
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) {
        return std::nullopt;
    }
    const chrono::minutes size = chrono::hours{Digits(text, 1, 2)} + chrono::minutes{Digits(text, 4, 2)};
    return text.front() == '-' ? -size : size;
}

std::optional<DateTime> ParseWholeSeconds(std::string_view text) {
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // The day is checked against its month and year, so 2025-02-29 is refused, as is a second of
    // 60.
    if (year < 1 || !(chrono::year{year} / month / day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second, DateTime::Kind::Unspecified);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : sinceZero(chrono::sys_days{chrono::year{year} / month / day} - kFirstDay + chrono::hours{hour} +
                chrono::minutes{minute} + chrono::seconds{second}),
      kind(kind) {}

DateTime DateTime::Now() {
    return Shared<Host>().clock->LocalNow();
}

DateTime DateTime::LocalAt(chrono::system_clock::time_point moment) {
    const Duration utc = chrono::floor<Duration>(moment.time_since_epoch()) + kUnixEpoch;
    DateTime local = DateTime(1, 1, 1) + (utc + ZoneOffsetAt(utc));
    // Set after the sum, because adding clears it. It settles which moment is meant when clocks go
    // back and an hour occurs twice.
    local.knownOffset = ZoneOffsetAt(utc);
    return local;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    // A text that is too short gives a shorter piece, which fails the shape test before any digit
    // is read.
    const auto whole = HasShape(text.substr(0, kShape.size()), kShape) ? ParseWholeSeconds(text) : std::nullopt;
    if (!whole) {
        return std::nullopt;
    }
    text.remove_prefix(kShape.size());
    DateTime time = *whole + TakeFraction(text);
    if (text == "Z") {
        time.kind = Kind::Utc;
    } else if (const auto offset = ParseOffset(text)) {
        // For 12:00 at +02:00 on a machine five hours behind UTC, the moment is 10:00 UTC and the
        // own offset -5 h. Adding -5 - 2 = -7 h gives 05:00 local.
        const chrono::minutes ownOffset = ZoneOffsetAt(time.sinceZero - *offset);
        time = time + (ownOffset - *offset);
        time.knownOffset = ownOffset;
        time.kind = Kind::Local;
    } else if (!text.empty()) {
        return std::nullopt;
    }
    return time;
}

std::string DateTime::ToString() const {
    const chrono::hh_mm_ss time(sinceZero % chrono::days{1});
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                                   time.minutes().count(), time.seconds().count());
    // Half a second prints as ".5000000" and is trimmed to ".5". A whole second is skipped, since
    // trimming would leave a bare dot.
    if (time.subseconds().count() != 0) {
        text += fmt::format(".{:07}", time.subseconds().count());
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == Kind::Utc) {
        text += 'Z';
    } else if (kind == Kind::Local) {
        const auto minutes = ZoneOffset().count();
        // The sign is written apart from the digits, so -210 minutes becomes "-03:30".
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Date().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Date().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Date().day()));
}

int DateTime::Hour() const {
    return static_cast<int>(chrono::floor<chrono::hours>(sinceZero).count() % 24);
}

DateTime DateTime::operator+(Duration span) const {
    DateTime sum = *this;
    // Limits the span, not the sum, so the result stays within years 1 to 9999 and a huge span
    // cannot overflow.
    sum.sinceZero += std::clamp(span, -sinceZero, kLastMoment - sinceZero);
    // The old offset may not hold at the new time, for instance across a change to summer time.
    sum.knownOffset.reset();
    return sum;
}

Duration DateTime::ElapsedSince(DateTime earlier) const {
    // From 01:30 at +1 to 03:30 at +2 the clock moves two hours, but the offset grew by one, so
    // one hour has passed.
    return (*this - earlier) - (ZoneOffset() - earlier.ZoneOffset());
}

chrono::minutes DateTime::ZoneOffset() const {
    if (kind == Kind::Utc) {
        return chrono::minutes{0};
    }
    // A time of unspecified kind is treated as local here.
    return knownOffset ? *knownOffset : ZoneOffsetOfLocal(sinceZero);
}

chrono::year_month_day DateTime::Date() const {
    return kFirstDay + chrono::floor<chrono::days>(sinceZero);
}

}  // namespace engine
