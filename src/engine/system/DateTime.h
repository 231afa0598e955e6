// A calendar date and a time of day, from year 1 to year 9999, in steps of 100 ns.
// Comparisons and differences go by what the wall clock read, whatever the kind.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // The zero date: the first moment of year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Local);

    // The local time on the application's clock.
    static DateTime Now();
    // The moment as the machine's time zone shows it.
    static DateTime LocalAt(std::chrono::system_clock::time_point moment);

    // Reads an XML Schema dateTime. A text with an offset is turned into the machine's local time.
    static std::optional<DateTime> Parse(std::string_view text);
    // An XML Schema dateTime: a local time carries its offset, a UTC time ends in Z, and the fraction has no
    // trailing zeros.
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;

    // Stops at the ends of the calendar.
    DateTime operator+(Duration span) const;
    DateTime operator-(Duration span) const { return *this + -span; }
    // For whole hours, cut toward zero: `std::chrono::duration_cast<std::chrono::hours>(now - last).count()`.
    Duration operator-(DateTime earlier) const { return sinceZero - earlier.sinceZero; }
    // The time that really passed, which differs from the above across a change to or from summer time.
    Duration ElapsedSince(DateTime earlier) const;
    bool operator==(DateTime other) const { return sinceZero == other.sinceZero; }
    std::strong_ordering operator<=>(DateTime other) const { return sinceZero <=> other.sinceZero; }

private:
    std::chrono::year_month_day Date() const;
    std::chrono::minutes ZoneOffset() const;

    Duration sinceZero{0};
    Kind kind = Kind::Unspecified;
    // Tells apart the two hours that read the same when summer time ends.
    std::optional<std::chrono::minutes> knownOffset;
};

}  // namespace engine
