/*
 * Wraps the fetch and the activation of remote values as coroutines that log instead of returning
 * a result. KivraFirebase::Connect awaits them in that order, as activation is what puts fetched
 * values to use.
 */
#include "telemetry/firebase/FetchRemoteConfig.h"

#include "engine/core/Log.h"
#include "platform/RemoteConfigService.h"

namespace Kivra::FirebaseModule {

using platform::RemoteConfigService;
using platform::RequestOutcome;

Task FetchRemoteValues() {
    const RequestOutcome outcome = co_await RemoteConfigService::Get().Fetch(0s);
    // The caller does not learn the outcome and goes on after a canceled or faulted fetch too.
    switch (outcome) {
        case RequestOutcome::Canceled: Log::Info("Fetch canceled."); break;
        case RequestOutcome::Faulted: Log::Info("Fetch encountered an error."); break;
        case RequestOutcome::Completed: Log::Info("Fetch completed successfully!"); break;
    }
}

Task ActivateRemoteValues() {
    const RequestOutcome outcome = co_await RemoteConfigService::Get().Activate();
    if (outcome == RequestOutcome::Completed) Log::Info("Activate completed successfully!");
}

}  // namespace Kivra::FirebaseModule
