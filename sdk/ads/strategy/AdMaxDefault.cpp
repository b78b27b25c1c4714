/*
 * Runs one loader for interstitials and one for rewarded videos. `Init` only prepares and starts
 * the mediation service; the loaders appear when its `initialized` event leads to `CreateUnits`.
 * Until then an interstitial request just runs its close callback, and a rewarded request does
 * nothing.
 */
#include "sdk/ads/strategy/AdMaxDefault.h"

#include "sdk/ads/AdHooks.h"
#include "sdk/ads/units/AdFullscreenShowingState.h"
#include "sdk/ads/units/RunOnce.h"

namespace Kivra::Advertisement::Max {

void AdMaxDefault::Init() {
    // Mediation starts last, so that the trackers and the showing state exist before the first ad
    // can load.
    TakeCharge(EAdProvider::MaxDefault);
    IAdFullScreenShowingState::Register(std::make_shared<AdFullscreenShowingState>());
    _comparePermission.Init();
    StartMediation();
}

void AdMaxDefault::CreateUnits() {
    _interstitial.emplace().Init(_adUnitData.interstitialId);
    _rewardedVideo.emplace().Init(_adUnitData.rewardedVideoId);
    CreateBanner(_adUnitData.bannerId);
}

bool AdMaxDefault::ShowInterstitial(std::function<void()> onClose) {
    if (_interstitial && !RemoveAdsStatus::IsRemoveAds()) return _interstitial->Show(std::move(onClose));
    RunOnce(onClose);
    return false;
}

void AdMaxDefault::ShowRewardedVideo(std::function<void()> onReceive) {
    if (_comparePermission.CanCompare() && IsInterstitialWorthMore()) {
        _interstitial->ShowInPlaceOfRewarded(std::move(onReceive));
    } else if (_rewardedVideo) {
        _rewardedVideo->Show(std::move(onReceive));
    }
}

bool AdMaxDefault::IsInterstitialWorthMore() const {
    // With both ready, an interstitial at 12.0 beats a rewarded ad at 9.5, while a tie goes to the
    // rewarded ad. The readiness tests come first because they also prove that each loader exists
    // before its eCPM is read.
    return IsInterstitialReady() && (!IsRewardedVideoReady() || _interstitial->Ecpm() > _rewardedVideo->Ecpm());
}

std::vector<Ref<AdUnit>> AdMaxDefault::InterstitialIds() {
    return _interstitial ? _interstitial->AllIds() : std::vector<Ref<AdUnit>>();
}

std::vector<Ref<AdUnit>> AdMaxDefault::RewardedIds() {
    return _rewardedVideo ? _rewardedVideo->AllIds() : std::vector<Ref<AdUnit>>();
}

}  // namespace Kivra::Advertisement::Max
