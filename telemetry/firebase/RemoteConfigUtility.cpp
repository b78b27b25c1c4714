/*
 * Passes reads and waits on to the registered configuration service, and answers for it when there
 * is none: a read then returns the caller's default, and a wait ends at once.
 */
#include "telemetry/firebase/RemoteConfigUtility.h"

#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "telemetry/firebase/IRemoteConfig.h"

namespace Kivra::RemoteConfigUtility {
namespace {

constexpr double kTimeoutSeconds = 20;

bool RequireService() {
    if (Exist()) return true;
    Debugger::LogError("RemoteConfig is not exist, please check if you have implemented IRemoteConfig.");
    return false;
}

}  // namespace

bool Exist() {
    return IRemoteConfig::Exist();
}

std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) {
    if (!RequireService()) return std::string(defaultValue);
    return IRemoteConfig::Global()->GetRemoteConfigData(key, defaultValue);
}

Task WaitForRemoteConfig() {
    const double deadline = Time::RealNow() + kTimeoutSeconds;
    // Looks the service up again on each pass, so a wait also ends, with an error logged, if the
    // service goes away in the meantime.
    while (RequireService() && !IRemoteConfig::Global()->IsDataFetched()) {
        if (Time::RealNow() > deadline) {
            Debugger::LogError("RemoteConfig data fetch timeout.");
            co_return;
        }
        co_await Delay(1s, TimeBase::Real);
    }
}

}  // namespace Kivra::RemoteConfigUtility
