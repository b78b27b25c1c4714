#pragma once

#include <memory>

#include "sdk/ads/IAdProvider.h"
#include "sdk/ads/IAdService.h"

namespace Kivra {

/// The component behind `IAdService`. It notes the placement of each request and hands it to a loading strategy, which
/// the subclass chooses. Until there is one, nothing is ready and nothing is shown.
class AdServiceBase : public Component, public IAdService {
public:
    bool IsInterstitialReady() const override { return _provider && _provider->IsInterstitialReady(); }
    bool ShowInterstitial(Owner owner, std::string_view placement, std::function<void()> onClose) override;

    bool IsRewardedVideoReady() const override { return _provider && _provider->IsRewardedVideoReady(); }
    /// Rewarded ads stay available to a player who has removed ads.
    void ShowRewardedVideo(Owner owner, std::string_view placement, std::function<void()> onReceive) override;

    bool IsBannerShowing() const override { return _provider && _provider->IsBannerShowing(); }
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    static bool IsRemoveAds();
    /// Null until a strategy has been chosen.
    IAdProvider* Provider() const { return _provider.get(); }

protected:
    void StartProvider(std::unique_ptr<IAdProvider> provider);

private:
    void Awake() override { Register(this); }
    bool RequireProvider() const;

    std::unique_ptr<IAdProvider> _provider;
};

}  // namespace Kivra
