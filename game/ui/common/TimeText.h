#pragma once

#include <string>

namespace Corvane::Quarrow::Scripts::UI {

/// "04:59", and also "90:00".
std::string FormatMinutes(int totalSeconds);

/// "04:59", and from an hour on "25:00:00".
std::string FormatCountdown(int totalSeconds);

/// "1h30m", "45s": only the parts that are not zero.
std::string FormatSecondsToHms(int totalSeconds);

}  // namespace Corvane::Quarrow::Scripts::UI
