/*
 * Raises the session and day counters together and announces the change.
 */
#include "game/data/player/DayAndSession.h"

#include "game/data/Saturating.h"

namespace Corvane::Quarrow::Scripts {

void DayAndSession::BeginSession(bool firstSessionInDay) {
    AddSaturating(sessionCount, 1);
    // Calls CountDay, not AddADay, so that the event is raised once, after both counts are up to
    // date.
    if (firstSessionInDay) CountDay();
    OnDayAndSessionChanged.Raise();
}

void DayAndSession::AddADay() {
    CountDay();
    OnDayAndSessionChanged.Raise();
}

void DayAndSession::CountDay() {
    // The three "no" counters grow with each day played; a paid purchase sets noIapDayCount back
    // to 0 in PlayerData::RegisterIAPPurchase.
    for (int* days : {&dayCount, &noIapDayCount, &noBoosterPackDayCount, &noBrickPackDayCount}) AddSaturating(*days, 1);
}

void DayAndSession::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, dayCount, sessionCount, noIapDayCount, noBoosterPackDayCount, noBrickPackDayCount);
    table.AddComputed("OnDayAndSessionChanged", std::optional<int>());  // the save's form has this member, always null
}

}  // namespace Corvane::Quarrow::Scripts
