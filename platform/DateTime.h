#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A length of time, in the steps of 100 ns that saved time stamps keep. Every coarser duration converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A moment, read in the device's time zone. Differences are elapsed time, also across a change to summer time.
class DateTime {
public:
    using Instant = std::chrono::sys_time<TimeSpan>;

    DateTime() = default;
    explicit DateTime(Instant instant) : _instant(instant) {}

    /// A field past its range carries over, so month 13 is January of the next year.
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads a date ("2027-01-15", "2027/01/15" or "01/15/2027"), then optionally a time after "T" or a blank, then
    /// optionally "AM" or "PM", "Z" or an offset. Without a zone the text is local time.
    static std::optional<DateTime> Parse(std::string_view text);

    static DateTime Now();

    /// The local calendar date.
    std::chrono::year_month_day CalendarDate() const;
    int Year() const { return static_cast<int>(CalendarDate().year()); }
    int Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate().month())); }
    int Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate().day())); }

    /// The start of the local day.
    DateTime Date() const { return FromLocal(Year(), Month(), Day()); }

    /// The same time on the clock, so many calendar days later.
    DateTime AddDays(int days) const;

    /// Text that `Parse` reads back exactly: "2027-01-15T12:00:00.0000000+01:00".
    std::string ToRoundTripText() const;

    /// Local time to the second, by a `strftime` pattern.
    std::string Format(const char* pattern) const;

    friend auto operator<=>(DateTime, DateTime) = default;
    friend TimeSpan operator-(DateTime a, DateTime b) { return a._instant - b._instant; }
    friend DateTime operator+(DateTime time, TimeSpan span) { return DateTime(time._instant + span); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }

private:
    std::chrono::minutes UtcOffset() const;
    std::chrono::local_time<TimeSpan> Local() const;

    Instant _instant;
};

}  // namespace platform
