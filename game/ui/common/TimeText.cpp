/*
 * Turns whole seconds into text. `FormatCountdown` and `FormatSecondsToHms` share `Split`, which
 * treats a negative time as zero; `FormatMinutes` divides the number itself and expects zero or
 * more.
 */
#include "game/ui/common/TimeText.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace Corvane::Quarrow::Scripts::UI {
namespace {

std::chrono::hh_mm_ss<std::chrono::seconds> Split(int totalSeconds) {
    return std::chrono::hh_mm_ss(std::chrono::seconds(std::max(totalSeconds, 0)));
}

}  // namespace

std::string FormatMinutes(int totalSeconds) {
    // Minutes run on past 59: 5400 / 60 gives 90, with 0 seconds left over.
    return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

std::string FormatCountdown(int totalSeconds) {
    const auto time = Split(totalSeconds);
    const std::string withinHour = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
    // 3599 gives "59:59" and 3600 gives "01:00:00". Hours do not roll over into days, so 90000
    // seconds show 25 hours.
    return time.hours().count() > 0 ? fmt::format("{:02}:{}", time.hours().count(), withinHour) : withinHour;
}

std::string FormatSecondsToHms(int totalSeconds) {
    const auto time = Split(totalSeconds);
    std::string text;
    if (time.hours().count() > 0) text += fmt::format("{}h", time.hours().count());
    if (time.minutes().count() > 0) text += fmt::format("{}m", time.minutes().count());
    // Zero seconds are written only when nothing else was: 0 gives "0s", 3605 gives "1h5s".
    if (time.seconds().count() > 0 || text.empty()) text += fmt::format("{}s", time.seconds().count());
    return text;
}

}  // namespace Corvane::Quarrow::Scripts::UI
