#pragma once

#include <optional>
#include <vector>

#include "sdk/ads/IAdProvider.h"
#include "sdk/ads/strategy/BannerMax.h"
#include "sdk/ads/tracking/AdRevenueTracking.h"
#include "sdk/ads/tracking/AdmobBiddingIdsProvider.h"
#include "sdk/ads/units/AdEventBusRaiser.h"
#include "sdk/ads/units/AdUnit.h"

namespace Kivra::Advertisement::Max {

/// The running strategy's ad units, for the debug panel. The lists are empty until the mediation service has started.
class IDebuggerInterstitialProvider : public IGlobalService<IDebuggerInterstitialProvider> {
public:
    virtual std::vector<Ref<AdUnit>> InterstitialIds() = 0;
};

class IDebuggerRewardProvider : public IGlobalService<IDebuggerRewardProvider> {
public:
    virtual std::vector<Ref<AdUnit>> RewardedIds() = 0;
};

/// What the loading strategies share: the start of the mediation service, the listeners that report on every ad, and
/// the banner. Banner calls from before the service has started are lost.
class AdMaxStrategy : public Entity,
                      public IAdProvider,
                      public IDebuggerInterstitialProvider,
                      public IDebuggerRewardProvider {
public:
    bool IsBannerShowing() const override { return _bannerMax && _bannerMax->IsBannerShowing(); }
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

protected:
    /// Makes this the running strategy.
    void TakeCharge(EAdProvider kind);
    void StartMediation();
    void CreateBanner(std::string bannerId) { _bannerMax.emplace().Init(std::move(bannerId)); }

private:
    /// Once the mediation service has started.
    virtual void CreateUnits() = 0;

    std::optional<AdRevenueTracking> _revenueTracking;
    std::optional<AdEventBusRaiser> _eventBusRaiser;
    AdmobBiddingIdsProvider _admobBiddingIdsProvider;
    std::optional<BannerMax> _bannerMax;
};

}  // namespace Kivra::Advertisement::Max
