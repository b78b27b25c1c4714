#pragma once

#include <memory>

#include "sdk/ads/strategy/AdProviderBase.h"

namespace Kivra::Advertisement::Max {

/// Keeps one ad unit loaded: at once, once a minute, after each show, and with a growing wait after failures.
class DefaultLoader : public AdProviderBase {
public:
    void Init(std::string adUnitId);

    EAdFormat Format() const override { return _unit->Format(); }
    bool IsReady() const override { return _unit->IsReady(); }
    std::vector<Ref<AdUnit>> AllIds() override { return {*_unit}; }
    double Ecpm() const { return _unit->Ecpm(); }

protected:
    explicit DefaultLoader(std::unique_ptr<AdUnit> unit) : _unit(std::move(unit)) {}

    bool ShowAndReload(AdUnit::Action onClose, AdUnit::Action onReceive);

private:
    virtual bool MayAskAgainWhileLoading() const = 0;
    void Load();

    std::unique_ptr<AdUnit> _unit;
};

class InterstitialDefault final : public DefaultLoader {
public:
    InterstitialDefault() : DefaultLoader(std::make_unique<AdUnitInterstitial>()) {}

    bool Show(AdUnit::Action onClose) { return ShowAndReload(std::move(onClose), nullptr); }
    /// Rewards the player when the ad is hidden, and not when it fails to display.
    bool ShowInPlaceOfRewarded(AdUnit::Action onReceive) { return ShowAndReload(nullptr, std::move(onReceive)); }

private:
    bool MayAskAgainWhileLoading() const override { return true; }
};

class RewardVideoDefault final : public DefaultLoader {
public:
    RewardVideoDefault() : DefaultLoader(std::make_unique<AdUnitRewarded>()) {}

    bool Show(AdUnit::Action onReceive) { return IsReady() && ShowAndReload(_onClose, std::move(onReceive)); }
    /// Runs at the end of every show.
    void SetOnClose(AdUnit::Action onClose) { _onClose = std::move(onClose); }

private:
    bool MayAskAgainWhileLoading() const override { return false; }

    AdUnit::Action _onClose;
};

}  // namespace Kivra::Advertisement::Max
