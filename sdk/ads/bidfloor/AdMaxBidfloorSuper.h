#pragma once

#include "sdk/ads/bidfloor/AdUnitEcpmDictionary.h"
#include "sdk/ads/bidfloor/AdUnitProviderBase.h"
#include "sdk/ads/strategy/AdMaxStrategy.h"

namespace Kivra::Advertisement::Max {

/// The bid-floor strategy: for each full-screen format a default unit and a ladder of better-paying ones. A format
/// whose ladder is missing or faulty shows no ads, and the others go on.
class AdMaxBidfloorSuper final : public AdMaxStrategy {
public:
    /// Before `Init`, which does nothing without a configuration.
    void Configure(std::optional<BFSuperConfig> config) { _config = std::move(config); }

    void Init() override;

    std::string BannerId() const { return _config ? _config->Banner : ""; }

    bool IsInterstitialReady() const override { return _interstitial && _interstitial->IsReady(); }
    bool ShowInterstitial(std::function<void()> onClose) override;

    bool IsRewardedVideoReady() const override { return _rewardedVideo && _rewardedVideo->IsReady(); }
    void ShowRewardedVideo(std::function<void()> onReceive) override;

    std::vector<Ref<AdUnit>> InterstitialIds() override;
    std::vector<Ref<AdUnit>> RewardedIds() override;

private:
    void CreateUnits() override;
    bool RequireInitialized() const;

    std::optional<BFSuperConfig> _config;
    bool _isInitialized = false;
    std::optional<AdUnitEcpmDictionary> _ecpmPrizeDictionary;
    std::unique_ptr<IInterstitialProvider> _interstitial;
    std::unique_ptr<IRewardedVideoProvider> _rewardedVideo;
};

}  // namespace Kivra::Advertisement::Max
