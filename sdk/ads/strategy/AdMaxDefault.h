/*
 * Declares a strategy whose loaders are optional members, empty until the mediation service has
 * started, so its queries and requests must cope with their absence.
 */
#pragma once

#include "sdk/ads/service/AdSettings.h"
#include "sdk/ads/strategy/AdMaxStrategy.h"
#include "sdk/ads/strategy/CompareWithInterWhenShowRewardedPermission.h"
#include "sdk/ads/strategy/DefaultLoader.h"

namespace Kivra::Advertisement::Max {

/// The simple strategy: one ad unit for each format.
class AdMaxDefault final : public AdMaxStrategy {
public:
    explicit AdMaxDefault(AdUnitData adUnitData) : _adUnitData(std::move(adUnitData)) {}

    void Init() override;

    bool IsInterstitialReady() const override { return _interstitial && _interstitial->IsReady(); }
    bool ShowInterstitial(std::function<void()> onClose) override;

    bool IsRewardedVideoReady() const override { return _rewardedVideo && _rewardedVideo->IsReady(); }
    void ShowRewardedVideo(std::function<void()> onReceive) override;

    std::vector<Ref<AdUnit>> InterstitialIds() override;
    std::vector<Ref<AdUnit>> RewardedIds() override;

private:
    void CreateUnits() override;
    // True only if the interstitial loader exists and is ready, which `ShowRewardedVideo` relies
    // on when it dereferences it.
    bool IsInterstitialWorthMore() const;

    // Kept from construction because the ids are not used until `CreateUnits` runs.
    AdUnitData _adUnitData;
    CompareWithInterWhenShowRewardedPermission _comparePermission;
    // Built in place by `emplace`. The loader's callbacks hold its address, so it must not be
    // moved once its `Init` has run.
    std::optional<InterstitialDefault> _interstitial;
    std::optional<RewardVideoDefault> _rewardedVideo;
};

}  // namespace Kivra::Advertisement::Max
