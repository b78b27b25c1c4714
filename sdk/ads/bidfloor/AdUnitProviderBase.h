#pragma once

#include <memory>

#include "sdk/ads/AdHooks.h"
#include "sdk/ads/bidfloor/BFSuperConfig.h"
#include "sdk/ads/strategy/AdProviderBase.h"

namespace Kivra::Advertisement::Max {

/// The bid-floor loader of one format. It keeps a default unit loaded, and tries for a better-paying ad beside it from
/// a ladder of units with rising floors: a round takes the few rungs just above the default ad's price, asks the
/// highest first, and steps down until one fills.
class AdUnitProviderBase : public AdProviderBase {
public:
    /// Builds the units and begins to load. Throws `std::invalid_argument` without a configuration or a default id.
    void Init(const std::optional<BFSuperAdUnitConfig>& config);

    bool IsReady() const override { return BestReadyUnit() != nullptr; }
    bool IsAnyBidfloorAdReady() const { return ReadyRungCount() > 0; }
    /// How many rungs a round may try.
    int LoadCount() const { return _defaultAdUnit ? _configuration.BidFloorLoadCount : 0; }
    /// The default unit, then the ladder from the bottom.
    std::vector<Ref<AdUnit>> AllIds() override;

    /// Starts a round, unless one is running or enough rungs are ready.
    void TryLoadBidfloorAds();

protected:
    /// Shows the ready ad that pays most. Without one it gives false and runs neither callback.
    bool ShowBest(AdUnit::Action onClose, AdUnit::Action onReceive);

private:
    virtual std::unique_ptr<AdUnit> NewUnit() const = 0;
    virtual bool CanLoad() const = 0;

    std::unique_ptr<AdUnit> CreateUnit(std::string identifier, std::string adId, double bidPrice) const;
    void BuildLadder();
    static void DisableAutoRetry(const AdUnit& rung);

    void TryLoadDefaultAd();
    void OnDefaultLoaded();
    void LoadRung(int index);
    void EndRound();
    void ArmAutoReload();
    void AutoReload();
    void OpportunityShowSuccess() override;
    void RestartLoading();

    AdUnit* BestReadyUnit() const;
    bool IsDefaultReady() const { return _defaultAdUnit && _defaultAdUnit->IsReady(); }
    int ReadyRungCount() const;
    bool PaysMoreThanDefault(const AdUnit& rung) const;

    BFSuperAdUnitConfig _configuration;
    std::unique_ptr<AdUnit> _defaultAdUnit;
    std::vector<std::unique_ptr<AdUnit>> _bidfloorAdUnits;

    // A round that is never answered holds all three: time clears the second, and the next closed ad the first.
    bool _isBidfloorLoadingAllowed = true;
    bool _isBidfloorLoading = false;
    bool _isBidfloorRoundInProgress = false;
    int _currentBidfloorBottomIndex = 0;
    int _remainingAutoReloadCount = -1;
    Task _autoReloadWaitingRoutine;
    Task _clearFlagBidfloorLoadingRoutine;
};

class InterstitialBidfloorSuper final : public AdUnitProviderBase, public IInterstitialProvider {
public:
    EAdFormat Format() const override { return EAdFormat::Interstitial; }
    bool Show(AdUnit::Action onClose) override { return ShowBest(std::move(onClose), nullptr); }

private:
    std::unique_ptr<AdUnit> NewUnit() const override { return std::make_unique<AdUnitInterstitial>(); }
    bool CanLoad() const override { return AdLoadPermission::CanLoadInterstitial(); }
};

class RewardedBidfloorSuper final : public AdUnitProviderBase, public IRewardedVideoProvider {
public:
    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    bool Show(AdUnit::Action onReceive) override { return ShowBest(nullptr, std::move(onReceive)); }

private:
    std::unique_ptr<AdUnit> NewUnit() const override { return std::make_unique<AdUnitRewarded>(); }
    bool CanLoad() const override { return AdLoadPermission::CanLoadRewarded(); }
};

}  // namespace Kivra::Advertisement::Max
