/*
 * Answers from the configured start and end dates whether the season is running, and how long is
 * left as text.
 */
#include "game/ui/season/SeasonCalendar.h"

#include <fmt/format.h>

#include "game/data/Configurations.h"

namespace Corvane::Quarrow::Scripts::UI::SeasonCalendar {
namespace {

using platform::DateTime;
using platform::TimeSpan;

TimeSpan TimeLeft() {
    const std::optional<DateTime> start = Configurations::LUNET_START_DATE();
    const std::optional<DateTime> end = Configurations::LUNET_END_DATE();
    if (!start || !end) return {};
    const DateTime now = DateTime::Now();
    // Before the start this counts down to the start, afterwards to the end, and it stays at zero
    // once that has passed.
    return now < *start ? *start - now : std::max(*end - now, TimeSpan());
}

}  // namespace

bool IsRunning() {
    const std::optional<DateTime> start = Configurations::LUNET_START_DATE();
    const std::optional<DateTime> end = Configurations::LUNET_END_DATE();
    const DateTime now = DateTime::Now();
    // Both ends are included, and a missing date means no season.
    return start && end && *start <= now && now <= *end;
}

std::string TimeLeftText() {
    const TimeSpan left = TimeLeft();
    const auto days = std::chrono::floor<std::chrono::days>(left);
    // Parts of an hour are dropped: 29 and a half hours read "1d 5h".
    return fmt::format("{}d {}h", days.count(), std::chrono::floor<std::chrono::hours>(left - days).count());
}

}  // namespace Corvane::Quarrow::Scripts::UI::SeasonCalendar
