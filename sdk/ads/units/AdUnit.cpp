/*
 * Takes an ad unit through loading, showing and closing, driven by the events for its id. `Load`
 * and `Show` store state and ask the service, and the handlers from `RegisterCallback` later
 * record the outcome, report it and run the stored callbacks.
 */
#include "sdk/ads/units/AdUnit.h"

#include "sdk/ads/tracking/AdTrackMax.h"
#include "sdk/ads/units/AdCallback.h"
#include "sdk/ads/units/RunOnce.h"
#include "sdk/core/host/KivraGo.h"

namespace Kivra::Advertisement::Max {

using namespace AdCallback;

// The handlers are bound to the id held now, so a later `SetAdId` would not move them.
void AdUnit::RegisterCallback() {
    RegisterOnAdLoadedEvent(this, _adId, [this](EAdFormat, const AdInfo& ad) { OnLoaded(ad); });
    RegisterOnAdLoadFailedEvent(this, _adId, [this](EAdFormat, const AdError& error) { OnLoadFailed(error); });
    RegisterOnAdDisplayedEvent(this, _adId, [this](EAdFormat, const AdInfo&) { OnDisplayed(); });
    RegisterOnAdDisplayFailedEvent(this, _adId,
                                   [this](EAdFormat, const AdError& error, const AdInfo&) { OnDisplayFailed(error); });
    RegisterOnAdHiddenEvent(this, _adId, [this](EAdFormat format, const AdInfo& ad) {
        AdTrackMax::TrackAdShowEndEvent(format, ad);
        InvokeOnClose();
    });
    RegisterOnAdClickedEvent(this, _adId, AdTrackMax::TrackAdClickEvent);
}

void AdUnitInterstitial::RegisterCallback() {
    AdUnit::RegisterCallback();
    // Registered after the base handler for the same id, so an interstitial runs its close
    // callback before the received one.
    RegisterOnAdHiddenEvent(this, AdId(), [this](EAdFormat, const AdInfo&) { InvokeOnReceived(); });
}

void AdUnitRewarded::RegisterCallback() {
    AdUnit::RegisterCallback();
    RegisterOnAdReceivedRewardEvent(this, AdId(), [this](EAdFormat, const auto&...) { InvokeOnReceived(); });
}

void AdUnit::Load(OnSuccess onSuccess, OnFail onFail) {
    // A refused load answers the new `onFail` and leaves the stored callbacks alone.
    if (IsReady()) return RunOnce(onFail, std::nullopt);
    _isLoading = true;
    _onLoadSuccess = std::move(onSuccess);
    _onLoadFail = std::move(onFail);
    _state = EAdUnitState::Loading;
    AdTrackMax::TrackAdRequestEvent(Format(), _adId);
    // Set before the request, because `IsReady` stays false without it, even if the answer comes
    // at once.
    _firstLoad = true;
    InternalLoad();
}

void AdUnit::OnLoaded(const AdInfo& ad) {
    _adInfo = ad;
    _isLoading = false;
    _ecpm = EcpmOf(ad);
    // The callback can already read the new `Ecpm`, but `State` is still `Loading` while it runs.
    RunOnce(_onLoadSuccess, _adInfo);
    _state = EAdUnitState::Loaded;
    AdTrackMax::TrackAdLoadSuccessEvent(Format(), ad, _bidPrice);
}

void AdUnit::OnLoadFailed(const AdError& error) {
    AdTrackMax::TrackAdLoadFailEvent(Format(), _adId, error);
    _isLoading = false;
    RunOnce(_onLoadFail, error);
    _state = EAdUnitState::LoadFailed;
}

bool AdUnit::Show() {
    if (!IsReady()) return false;
    _state = EAdUnitState::Showing;
    AdTrackMax::TrackAdShowEvent(Format(), _adInfo);
    // The state is `Showing` from now on, although the service is asked only after the delay.
    KivraGo::Instance().InvokeDelay(this, [this] { InternalShow(); }, ShowDelay());
    return true;
}

bool AdUnit::ShowDirectly() {
    _onShowFail = nullptr;
    _onShowSuccess = nullptr;
    _onReceived = nullptr;
    return Show();
}

void AdUnit::OnDisplayed() {
    // Must come before the reset, which would leave the callback without the ad.
    RunOnce(_onShowSuccess, _adInfo);
    _adInfo.reset();
    _state = EAdUnitState::Displayed;
    _ecpm = 0;
}

void AdUnit::OnDisplayFailed(const AdError& error) {
    // A failed show earns nothing. Dropping this callback before the close one runs keeps whatever
    // that one stores for a next show.
    _onReceived = nullptr;
    InvokeOnClose();
    RunOnce(_onShowFail, error);
    _state = EAdUnitState::DisplayFailed;
}

void AdUnit::InvokeOnClose() {
    RunOnce(_onClose);
}

void AdUnit::InvokeOnReceived() {
    RunOnce(_onReceived);
}

}  // namespace Kivra::Advertisement::Max
