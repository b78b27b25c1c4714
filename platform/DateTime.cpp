/*
 * Converts between instants and the device's clock readings, as text or as calendar fields. A
 * `DateTime` stores only the instant; `Local` adds the zone's offset to get a reading, and
 * `FromClockReading` goes the other way for fields, unzoned text and day shifts. Parsing tries
 * fixed patterns in turn until one fits the whole text.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <ctime>
#include <sstream>

// Through the standard locale the library reads every "PM" as "AM".
#define ONLY_C_LOCALE 1
#include <date/date.h>
#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "platform/Clock.h"

namespace platform {
namespace {

using std::chrono::floor;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::array kDatePatterns{"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d"};
constexpr std::array kTimePatterns{"T%H:%M:%S", "T%H:%M", " %I:%M:%S %p", " %I:%M %p", " %H:%M:%S", " %H:%M"};
// A blank in a pattern also matches no blank at all, so " %Ez" reads the "+01:00" that directly
// follows the seconds. `%Ez` wants the colon, `%z` reads "+0100".
constexpr std::array kZonePatterns{"Z", " %Ez", " %z"};

/// The offset of the device's time zone at an instant, in the whole minutes that the text form can hold.
minutes OffsetAt(DateTime::Instant instant) {
    const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&time, &fields);
    return std::chrono::duration_cast<minutes>(seconds(fields.tm_gmtoff));
}

// The offset depends on the instant sought, so it is looked up twice. Take a zone that goes from
// +1 to +2 at 01:00 UTC. A reading of 01:30 that day first gets +2, a guess of 23:30 UTC the day
// before; the offset there is +1, which corrects it to 00:30 UTC. The skipped reading 02:30 gives
// 00:30 and 01:30 UTC, and the later one shows as 03:30.
DateTime FromClockReading(TimeSpan sinceEpoch) {
    const DateTime::Instant asUtc(sinceEpoch);
    const DateTime::Instant guess = asUtc - OffsetAt(asUtc);
    // The two differ only for a reading that summer time skips, which counts as just after the change.
    const DateTime::Instant corrected = asUtc - OffsetAt(guess);
    return DateTime(OffsetAt(corrected) == OffsetAt(guess) ? corrected : std::max(guess, corrected));
}

/// Reads all of `text` by one pattern.
std::optional<DateTime> ParseAs(const std::string& text, const std::string& pattern, bool hasZone) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // Steps of 100 ns let `%S` read up to seven decimals, as `ToRoundTripText` writes them.
    date::sys_time<TimeSpan> time;
    date::from_stream(stream, pattern.c_str(), time);
    // Leftover text is a failure, so a short pattern cannot win by matching only the start.
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return hasZone ? DateTime(time) : FromClockReading(time.time_since_epoch());
}

std::optional<DateTime> ParseWithTime(const std::string& text, const std::string& pattern) {
    if (auto time = ParseAs(text, pattern, false)) return time;
    for (const char* zone : kZonePatterns) {
        if (auto time = ParseAs(text, pattern + zone, true)) return time;
    }
    return std::nullopt;
}

/// Where it finds no seconds after a colon, the library computes with an unset number before it gives up.
bool HasColonWithoutDigit(std::string_view text) {
    const auto lacksDigit = [](char c, char next) { return c == ':' && (next < '0' || next > '9'); };
    // The pair search cannot see a colon at the very end, hence the separate test.
    return text.ends_with(':') || std::ranges::adjacent_find(text, lacksDigit) != text.end();
}

}  // namespace

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    const auto yearAndMonth = std::chrono::year(year) / std::chrono::January + std::chrono::months(month - 1);
    // Days are counted on from the first of the month, so 30 February 2027 becomes 2 March and day
    // 0 the last day of the month before.
    const auto date = std::chrono::sys_days(yearAndMonth / 1) + std::chrono::days(day - 1);
    return FromClockReading(date.time_since_epoch() + std::chrono::hours(hour) + minutes(minute) + seconds(second));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed(strings::Trim(text));
    if (HasColonWithoutDigit(trimmed)) return std::nullopt;
    for (const std::string date : kDatePatterns) {
        for (const char* timeOfDay : kTimePatterns) {
            if (auto time = ParseWithTime(trimmed, date + timeOfDay)) return time;
        }
        if (auto time = ParseAs(trimmed, date, false)) return time;
    }
    return std::nullopt;
}

DateTime DateTime::Now() {
    return Clock::Get().Now();
}

std::chrono::year_month_day DateTime::CalendarDate() const {
    return std::chrono::year_month_day(floor<std::chrono::days>(Local()));
}

DateTime DateTime::AddDays(int days) const {
    // The shift is made on the clock reading, so noon stays noon even when a day lasts 23 or 25
    // hours.
    return FromClockReading(Local().time_since_epoch() + std::chrono::days(days));
}

std::string DateTime::ToRoundTripText() const {
    // Rounding down keeps the fraction positive before 1970 too. Half a second is written as
    // 5000000.
    const TimeSpan fraction = _instant - floor<seconds>(_instant);
    const std::chrono::hh_mm_ss offset(UtcOffset());
    return fmt::format("{}.{:07}{}{:02}:{:02}", Format("%FT%T"), fraction.count(), offset.is_negative() ? '-' : '+',
                       offset.hours().count(), offset.minutes().count());
}

std::string DateTime::Format(const char* pattern) const {
    // The local reading is passed off as UTC so that the library prints it unshifted; whole
    // seconds keep decimals out of `%T`.
    return date::format(std::locale::classic(), pattern, date::sys_seconds(floor<seconds>(Local()).time_since_epoch()));
}

minutes DateTime::UtcOffset() const {
    return OffsetAt(_instant);
}

std::chrono::local_time<TimeSpan> DateTime::Local() const {
    return std::chrono::local_time<TimeSpan>(_instant.time_since_epoch() + UtcOffset());
}

}  // namespace platform
