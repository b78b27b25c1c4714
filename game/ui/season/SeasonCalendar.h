#pragma once

#include <string>

/// The season as the remote configuration dates it. Without both dates there is none.
namespace Corvane::Quarrow::Scripts::UI::SeasonCalendar {

/// Both ends included.
bool IsRunning();

/// "12d 4h": until the season starts, or else until it ends.
std::string TimeLeftText();

}  // namespace Corvane::Quarrow::Scripts::UI::SeasonCalendar
