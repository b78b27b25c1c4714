/*
 * Defines the contract between the ad service and a loading strategy, together with the list of
 * strategies. Owners and placements do not reach this level, so a strategy sees bare callbacks.
 */
#pragma once

#include <functional>

namespace Kivra {

enum class EAdProvider { Default, MaxDefault, MaxBidfloor, Admob, MaxBidfloorSuper };

/// A loading strategy: the operations of `IAdService`, without placements.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void Init() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowInterstitial(std::function<void()> onClose) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    // Nothing is returned, so the caller learns of success only through the callback.
    virtual void ShowRewardedVideo(std::function<void()> onReceive) = 0;

    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Kivra
