/*
 * Two endless routines each wait a second and then raise their tick, one in game time and one in
 * real time. The real-time one also stamps the clock, and on resume the time since that stamp goes
 * out as a skip.
 */
#include "game/data/TimeManager.h"

#include "engine/tasks/Waits.h"
#include "game/data/Saturating.h"
#include "game/data/player/PlayerData.h"

namespace Corvane::Quarrow::Scripts {

using platform::DateTime;

void TimeManager::Start() {
    StartRoutine(TickGameTime());
    StartRoutine(TickRealTime());
    _currentDateTime = DateTime::Now();
}

void TimeManager::OnApplicationPause(bool isPaused) {
    // Runs before the flag changes, because `ReportTimeSkip` does nothing once the flag says
    // foreground.
    if (!isPaused) ReportTimeSkip();
    _isInBackground = isPaused;
}

void TimeManager::ReportTimeSkip() {
    if (!_isInBackground || !_currentDateTime) return;
    const auto sinceTick = std::chrono::duration_cast<std::chrono::seconds>(DateTime::Now() - *_currentDateTime);
    const int unseen = Saturate(sinceTick.count() - _secondsReportedSinceTick);
    if (unseen <= 0) return;
    // Counted before raising, so a listener that asks again is not told the same seconds twice.
    // With 90 seconds since the tick and 60 reported, 30 are raised.
    AddSaturating(_secondsReportedSinceTick, unseen);
    OnTimeSkip.Raise(unseen);
}

Task TimeManager::TickGameTime() {
    while (true) {
        co_await Delay(1s);
        OnASecondPassed.Raise();
    }
}

Task TimeManager::TickRealTime() {
    while (true) {
        co_await Delay(1s, TimeBase::Real);
        OnASecondPassedRealtime.Raise();

        const DateTime now = DateTime::Now();
        if (now.CalendarDate() > _currentDateTime->CalendarDate()) PlayerData::Current().dayAndSession.AddADay();
        _currentDateTime = now;
        _secondsReportedSinceTick = 0;
    }
}

}  // namespace Corvane::Quarrow::Scripts
