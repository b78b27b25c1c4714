#include "game/data/remote/QuarrowFirebase.h"

#include "engine/tasks/Waits.h"
#include "game/data/IAppSession.h"
#include "platform/AnalyticsService.h"
#include "platform/RemoteConfigService.h"
#include "telemetry/firebase/FetchRemoteConfig.h"

namespace Corvane::Quarrow::Scripts {

using platform::RemoteConfigService;

namespace {

/// The time that the service is given to start, twice at most.
constexpr auto kStartUpWait = 3s;

}  // namespace

void QuarrowFirebase::Awake() {
    IQuarrowRemoteConfig::Register(this);
}

Task QuarrowFirebase::WaitForFirebase() {
    co_await Delay(kStartUpWait);
    if (!RemoteConfigService::Get().IsStarted()) {
        Log::Error("FirebaseRemoteConfig is not initialized.");
        co_await Delay(kStartUpWait);
    }
    // A service that is off, or still not started, has no values: the game plays on its defaults.
    if (!RemoteConfigService::Get().IsStarted()) {
        Log::Info("Remote configuration is not available; the game plays on its own values.");
        co_return;
    }
    co_await Kivra::FirebaseModule::FetchRemoteValues();
    Activate();
    co_await ReportInstallationId();
}

Task QuarrowFirebase::Activate() {
    co_await Kivra::FirebaseModule::ActivateRemoteValues();
    _isDataFetched = true;
}

Task QuarrowFirebase::ReportInstallationId() {
    const platform::InstallationId answer = co_await platform::AnalyticsService::Get().GetInstallationId();
    if (!answer.error.empty()) {
        Log::Error("Failed to get Firebase Installation ID: {}", answer.error);
        co_return;
    }
    Log::Info("Firebase Installation ID: {}", answer.id);
    if (IAppSession::Exist()) IAppSession::Global()->SetInstallationId(answer.id);
}

std::string QuarrowFirebase::RemoteText(std::string_view key) const {
    try {
        return RemoteConfigService::Get().GetValue(key);
    } catch (const std::exception&) {
        return {};  // the caller's default stands in for a service that fails
    }
}

}  // namespace Corvane::Quarrow::Scripts
