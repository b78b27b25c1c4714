#pragma once

#include "telemetry/firebase/IFirebaseTracking.h"

/// Analytics for SDK code. Without a registered service each call logs an error and is dropped.
namespace Kivra::FirebaseTrackingUtility {

inline bool Exist() {
    if (IFirebaseTracking::Exist()) return true;
    Debugger::LogError("FirebaseTracking is not initialized");
    return false;
}

inline void LogEvent(const ITrackingScript& event) {
    if (Exist()) IFirebaseTracking::Global()->LogEvent(event);
}

inline void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (Exist()) IFirebaseTracking::Global()->SetUserProperty(propertyName, propertyValue);
}

}  // namespace Kivra::FirebaseTrackingUtility
