#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Owner.h"
#include "sdk/core/services/IGlobalService.h"

namespace Kivra {

/// The game's only door to ads. It caps nothing: limits and cooldowns are the caller's. A callback may be empty, and
/// never runs once its owner has gone.
class IAdService : public IGlobalService<IAdService> {
public:
    virtual void Init() = 0;

    virtual bool IsInterstitialReady() const = 0;
    /// Tells whether an ad will be shown. Either way `onClose` runs exactly once: inside the call when none will.
    virtual bool ShowInterstitial(Owner owner, std::string_view placement, std::function<void()> onClose) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    /// `onReceive` runs only when the reward is earned.
    virtual void ShowRewardedVideo(Owner owner, std::string_view placement, std::function<void()> onReceive) = 0;

    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Kivra
