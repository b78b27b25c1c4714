#pragma once

#include <set>

#include "platform/AdMediation.h"

namespace platform::desktop {

class AdCard;

/// Shows each ad as a placeholder card. Like a real ad it takes the screen from the game: while it is up, game time
/// stands still and the game counts as paused.
class FullScreenAdsStandIn final : public FullScreenAds {
public:
    explicit FullScreenAdsStandIn(bool isRewarded) : _isRewarded(isRewarded) {}

    bool IsReady(const std::string& adUnitId) const override { return _readyUnits.contains(adUnitId); }
    void Load(const std::string& adUnitId) override;
    void Show(const std::string& adUnitId) override;
    void SetExtraParameter(const std::string& adUnitId, std::string_view key, std::string_view value) override;

private:
    std::string_view Format() const { return _isRewarded ? "rewarded" : "interstitial"; }
    void Display(const AdInfo& ad);
    void Dismiss(const AdInfo& ad, Ref<AdCard> card);

    bool _isRewarded;
    std::set<std::string> _readyUnits;
};

}  // namespace platform::desktop
