#pragma once

#include "engine/core/Event.h"
#include "framework/data/Singleton.h"
#include "game/Prelude.h"
#include "platform/DateTime.h"

namespace Corvane::Quarrow::Scripts {

/// The game's one clock: it turns frames into ticks of a second, and reports the time spent in the background.
class TimeManager final : public Norviks::Runtime::Data::Singleton<TimeManager> {
public:
    Event<> OnUpdate;
    /// Game time, so it stands still while a level is paused.
    Event<> OnASecondPassed;
    Event<> OnASecondPassedRealtime;
    /// With the whole seconds that passed unseen.
    Event<int> OnTimeSkip;

    /// Raises `OnTimeSkip` for the background time not reported yet, if any. The clock does so itself on resume; a save
    /// asks first, so that it never stamps stale lives with the present time.
    void ReportTimeSkip();

private:
    void Start() override;
    void Update() override { OnUpdate.Raise(); }
    void OnApplicationPause(bool isPaused) override;

    Task TickGameTime();
    Task TickRealTime();

    /// The last real-time tick, or the clock's start; none before that.
    std::optional<platform::DateTime> _currentDateTime;
    int _secondsReportedSinceTick = 0;
    bool _isInBackground = false;
};

}  // namespace Corvane::Quarrow::Scripts
