#pragma once

#include "platform/desktop/standins/ads/BannerAdsStandIn.h"
#include "platform/desktop/standins/ads/FullScreenAdsStandIn.h"

namespace platform::desktop {

/// Serves placeholder ads as the "ads" member of `services.json` says, and writes each call to the journal.
class AdMediationStandIn final : public AdMediation {
public:
    void SetTestDevices(std::span<const std::string> advertisingIds) override;
    void SetExtraParameter(std::string_view key, std::string_view value) override;
    void SetSegments(std::span<const AdSegment> segments) override;
    void Start() override;

    FullScreenAds& Interstitials() override { return _interstitials; }
    FullScreenAds& RewardedAds() override { return _rewardedAds; }
    BannerAds& Banners() override { return _banners; }

    /// There is no screen to open: the journal tells the same story.
    void ShowDebugger() override;

private:
    FullScreenAdsStandIn _interstitials{false};
    FullScreenAdsStandIn _rewardedAds{true};
    BannerAdsStandIn _banners;
};

}  // namespace platform::desktop
