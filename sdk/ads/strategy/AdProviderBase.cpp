/*
 * Reports the opportunities of one ad format and times its loads. An opportunity succeeds at once
 * if an ad is ready, or later when a loader calls `OpportunitySuccess`. Loads are driven by a
 * fixed interval and by delayed retries, which run independently of each other.
 */
#include "sdk/ads/strategy/AdProviderBase.h"

#include "engine/tasks/Waits.h"
#include "sdk/ads/tracking/AdTrack.h"
#include "sdk/ads/tracking/AdTrackMax.h"
#include "sdk/core/host/KivraGo.h"

namespace Kivra::Advertisement::Max {
namespace {

constexpr double AUTO_LOAD_INTERVAL_SECONDS = 60;
constexpr int MAX_RETRY_ATTEMPTS = 6;

}  // namespace

void AdProviderBase::StartOpportunity() const {
    AdTrack::StartOpportunity(Format());
    if (IsOpportunitySuccess()) OpportunitySuccess();
}

void AdProviderBase::OpportunitySuccess() const {
    AdTrack::OpportunitySuccess(Format());
}

void AdProviderBase::OpportunityShowFail(const std::optional<AdError>& error) const {
    if (!error) return;
    AdTrackMax::TrackAdShowFailEvent(Format(), *error);
    StartOpportunity();
}

bool AdProviderBase::ShowUnit(AdUnit& unit, AdUnit::Action onClose, AdUnit::Action onReceive) {
    // All four callbacks are set anew before each `Show`, so that none from an earlier show of the
    // same unit is left to run.
    unit.SetOnClose(std::move(onClose));
    unit.SetOnReceived(std::move(onReceive));
    unit.SetOnShowSuccess([this](const auto& /*ad*/) { OpportunityShowSuccess(); });
    unit.SetOnShowFail([this](const auto& error) { OpportunityShowFail(error); });
    return unit.Show();
}

void AdProviderBase::StartAutoLoad(AdUnit::Action load) {
    KivraGo::SStartCoroutine(AutoLoad(std::move(load)));
}

Task AdProviderBase::AutoLoad(AdUnit::Action load) {
    while (true) {
        // Called on each round whether or not an ad is ready, so `load` itself must decide if
        // there is anything to do.
        load();
        co_await Delay(AUTO_LOAD_INTERVAL_SECONDS);
    }
}

void AdProviderBase::RetryLater(AdUnit::Action load) {
    // The count rises before it is used: the first failure waits 1 << 1 = 2 s and the third 1 << 3
    // = 8 s. From the sixth on, the cap holds the wait at 1 << 6 = 64 s until `ResetRetries`.
    _retryCount = std::min(_retryCount + 1, MAX_RETRY_ATTEMPTS);
    KivraGo::Instance().InvokeDelay(this, std::move(load), static_cast<float>(1 << _retryCount));
}

}  // namespace Kivra::Advertisement::Max
