#pragma once

#include "engine/core/Event.h"
#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Counts the days on which the game was played, and its runs.
struct DayAndSession {
    int dayCount = 0;
    int sessionCount = 0;
    /// Days played since the last paid bundle.
    int noIapDayCount = 0;
    int noBoosterPackDayCount = 0;
    int noBrickPackDayCount = 0;

    Event<> OnDayAndSessionChanged;

    void BeginSession(bool firstSessionInDay);

    /// For a date that changes while the game runs.
    void AddADay();

    void Reset() { *this = {}; }

    void Fields(FieldTable& table);

private:
    void CountDay();
};

}  // namespace Corvane::Quarrow::Scripts
