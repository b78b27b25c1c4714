/*
 * Turns the game's ad requests into calls on the current provider. A full-screen request records
 * its placement before it is handed on, and its callback is wrapped first. Without a provider each
 * request logs a warning and shows nothing; an interstitial request still runs its close callback,
 * so that a game waiting on it can go on, while a rewarded request drops its callback because
 * nothing was earned.
 */
#include "sdk/ads/service/AdServiceBase.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdHooks.h"
#include "sdk/ads/AdStatic.h"

namespace Kivra {
namespace {

/// The game's callback, made safe to keep: it ends with its owner, and its faults cannot stop the next ad's load.
std::function<void()> Owned(Owner owner, std::function<void()> callback) {
    // The owner is tested when the callback runs, not when it is wrapped, since the ad may outlast
    // the object that asked for it.
    return [owner, callback = std::move(callback)] {
        if (callback && owner.IsAlive()) Guarded("an ad's callback", callback);
    };
}

}  // namespace

bool AdServiceBase::IsRemoveAds() {
    return RemoveAdsStatus::IsRemoveAds();
}

bool AdServiceBase::ShowInterstitial(Owner owner, std::string_view placement, std::function<void()> onClose) {
    const std::function<void()> close = Owned(owner, std::move(onClose));
    // With ads removed, the recorded placement stays as it was and the provider is not asked.
    if (!IsRemoveAds()) {
        AdStatic::SetCurrentAdPosition(placement, EAdFormat::Interstitial);
        if (RequireProvider()) return _provider->ShowInterstitial(close);
    }
    close();
    return false;
}

void AdServiceBase::ShowRewardedVideo(Owner owner, std::string_view placement, std::function<void()> onReceive) {
    AdStatic::SetCurrentAdPosition(placement, EAdFormat::RewardedVideo);
    if (RequireProvider()) _provider->ShowRewardedVideo(Owned(owner, std::move(onReceive)));
}

void AdServiceBase::ShowBanner() {
    if (RequireProvider()) _provider->ShowBanner();
}

void AdServiceBase::HideBanner() {
    if (RequireProvider()) _provider->HideBanner();
}

void AdServiceBase::DestroyBanner() {
    if (RequireProvider()) _provider->DestroyBanner();
}

void AdServiceBase::StartProvider(std::unique_ptr<IAdProvider> provider) {
    // Needs a non-null provider, as it is used at once. One from an earlier call is destroyed by
    // this assignment, before the new one starts.
    _provider = std::move(provider);
    _provider->Init();
}

bool AdServiceBase::RequireProvider() const {
    if (!_provider) Log::Warning("Ad provider is not initialized.");
    return _provider != nullptr;
}

}  // namespace Kivra
