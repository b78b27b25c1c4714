#pragma once

#include <optional>

#include "sdk/ads/Prelude.h"

namespace Kivra::Advertisement::Max {

/// The banner. Each ad that loads into it is shown or hidden as the game last asked, and hidden if it never did.
class BannerMax final : public Entity {
public:
    void Init(std::string bannerId);

    void Show();
    void Hide();
    /// The next `Show` makes it again.
    void DestroyBanner();

    /// False until an impression has been paid for.
    bool IsBannerShowing() const { return _isBannerShowing.value_or(false); }

private:
    void CreateBanner();
    void CheckBannerByFlag();
    void RealShowBanner();
    void RealHideBanner();
    void OnBannerLoaded(const AdInfo& ad);
    void OnBannerDisplayed(const AdInfo& ad);

    std::string _bannerId;
    std::optional<bool> _isBannerShowing;
    bool _flagBannerShow = false;
    bool _initialized = false;
};

}  // namespace Kivra::Advertisement::Max
