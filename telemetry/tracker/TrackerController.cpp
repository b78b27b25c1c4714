/*
 * Keeps the one controller through which records reach the platform's analytics service. It is
 * registered by its Awake or found in the scene by an earlier call of Instance, and user
 * properties pass only once CheckDependencies has reported success.
 */
#include "telemetry/tracker/TrackerController.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/AnalyticsService.h"
#include "platform/Device.h"

namespace Analytics {
namespace {

using platform::AnalyticsService;

PerRun<Ref<TrackerController>> instance;

}  // namespace

Ref<TrackerController> TrackerController::Instance() {
    // A search that finds nothing is repeated at the next call.
    if (!*instance) *instance = Scenes::FindComponent<TrackerController>();
    return *instance;
}

void TrackerController::Awake() {
    // Instance may have found this very object before its Awake, so only a different one makes the
    // newcomer destroy itself.
    if (*instance && instance->Get() != this) return Destroy(Object());
    *instance = this;
    AnalyticsService::Get().SetUserId(platform::Device::Get().Info().uniqueId);
    Object().MakePersistent();
}

Task TrackerController::CheckDependencies() {
    const platform::DependencyStatus status = co_await AnalyticsService::Get().CheckDependencies();
    _firebaseIsReady = status == platform::DependencyStatus::Available;
    if (_firebaseIsReady) co_return;
    Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    Log::Info("google rc failed");
}

void TrackerController::SetUserProperties(const USER_PROPERTIES& record) const {
    // Properties that come too early are dropped, not queued.
    if (!_firebaseIsReady || !record.value) return;
    AnalyticsService::Get().SetUserProperty(EnumName(record.user_properties), *record.value);
}

// `fields` must not be empty: the first entry is the event's name, and the parameters start at the
// second.
void TrackerController::Send(const std::vector<RecordTexts::Entry>& fields) {
    std::vector<platform::AnalyticsParameter> parameters;
    for (const auto& [name, value] : std::span(fields).subspan(1)) parameters.push_back({name, value});
    AnalyticsService::Get().LogEvent(fields.front().value, parameters);
}

}  // namespace Analytics
