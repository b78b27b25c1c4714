#pragma once

#include "telemetry/tracker/ReservedEvents.h"
#include "telemetry/tracker/TrackerController.h"

/// Hands records to the controller, and drops them when no scene holds one.
namespace Analytics::Tracker {

template <class Record>
void LogEvent(const Record& record) {
    if (const Ref<TrackerController> controller = TrackerController::Instance()) controller->LogEvent(record);
}

inline void SetUserProperties(const USER_PROPERTIES& record) {
    if (const Ref<TrackerController> controller = TrackerController::Instance()) controller->SetUserProperties(record);
}

/// Milestones are not reported.
inline void LogEventML(ML_EVENT_TYPE /*eventName*/) {}

}  // namespace Analytics::Tracker
