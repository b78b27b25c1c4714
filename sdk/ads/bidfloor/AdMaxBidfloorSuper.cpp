/*
 * Runs the bid-floor strategy by handing each full-screen format to its own provider. Init takes
 * charge, publishes the floor prices, sets up the mediation service and starts it; CreateUnits
 * then builds the providers and the banner. Either provider may be null, before CreateUnits or
 * after a faulty configuration, so the requests check for that.
 */
#include "sdk/ads/bidfloor/AdMaxBidfloorSuper.h"

#include "engine/core/EnumName.h"
#include "sdk/ads/units/RunOnce.h"
#include "sdk/ads/waterfall/MaxSegmentManager.h"
#include "sdk/core/logging/AdDebugger.h"

namespace Kivra::Advertisement::Max {
namespace {

// Joins the default and rung ids of both formats, skipping a missing ladder and empty ids: default
// "a" with rungs "b" and "", then default "c", gives "a,b,c".
std::string FullScreenIds(const BFSuperConfig& config) {
    std::vector<std::string> ids;
    for (const auto& ladder : {config.Interstitial, config.Rewarded}) {
        if (!ladder) continue;
        ids.push_back(ladder->DefaultId);
        ids.insert(ids.end(), ladder->BidfloorIds.begin(), ladder->BidfloorIds.end());
    }
    std::erase(ids, "");
    return fmt::to_string(fmt::join(ids, ","));
}

/// Null when the ladder cannot be used.
template <class Provider>
std::unique_ptr<Provider> StartProvider(const std::optional<BFSuperAdUnitConfig>& config) {
    // Init throws on a missing configuration or default id. Catching that here turns off this
    // format alone, and CreateUnits goes on to the next.
    auto provider = std::make_unique<Provider>();
    try {
        provider->Init(config);
        return provider;
    } catch (const std::exception& error) {
        AdDebugger::LogError("{} ads are off: {}", EnumName(provider->Format()), error.what());
        return nullptr;
    }
}

}  // namespace

void AdMaxBidfloorSuper::Init() {
    if (_isInitialized) return;
    // This is checked before the flag is set, so Init can still succeed after a later Configure.
    if (!_config) return AdDebugger::LogError("Config is null");
    _isInitialized = true;
    TakeCharge(EAdProvider::MaxBidfloorSuper);
    // The dictionary reads its remote value while it is constructed, so prices that arrive later
    // are not seen.
    IAdEcpmProvider::Register(_ecpmPrizeDictionary.emplace());

    // The loaders decide what is loaded next, so the service must not line up ads back to back by itself.
    AdMediation::Get().SetExtraParameter("disable_b2b_ad_unit_ids", FullScreenIds(*_config));
    MaxSegmentManager::UpdateSegmentCollection();
    StartMediation();
}

void AdMaxBidfloorSuper::CreateUnits() {
    _interstitial = StartProvider<InterstitialBidfloorSuper>(_config->Interstitial);
    _rewardedVideo = StartProvider<RewardedBidfloorSuper>(_config->Rewarded);
    if (!BannerId().empty()) CreateBanner(BannerId());
}

// Remove-ads, a missing Init and an unready ad all end at RunOnce, so the caller's flow continues
// although nothing is shown.
bool AdMaxBidfloorSuper::ShowInterstitial(std::function<void()> onClose) {
    if (!RemoveAdsStatus::IsRemoveAds() && RequireInitialized()) {
        if (IsInterstitialReady()) return _interstitial->Show(std::move(onClose));
        AdDebugger::LogError("Interstitial is not ready");
    }
    RunOnce(onClose);
    return false;
}

// Unlike interstitials, rewarded ads ignore the remove-ads status. With no ad ready, the
// provider's Show gives false and the callback does not run.
void AdMaxBidfloorSuper::ShowRewardedVideo(std::function<void()> onReceive) {
    if (!RequireInitialized()) return;
    if (!_rewardedVideo) return AdDebugger::LogError("Rewarded is not initialized");
    _rewardedVideo->Show(std::move(onReceive));
}

// True means only that Init accepted a configuration; the providers may still be null.
bool AdMaxBidfloorSuper::RequireInitialized() const {
    if (!_isInitialized) AdDebugger::LogError("MAX SDK is not initialized");
    return _isInitialized;
}

std::vector<Ref<AdUnit>> AdMaxBidfloorSuper::InterstitialIds() {
    return _interstitial ? _interstitial->AllIds() : std::vector<Ref<AdUnit>>();
}

std::vector<Ref<AdUnit>> AdMaxBidfloorSuper::RewardedIds() {
    return _rewardedVideo ? _rewardedVideo->AllIds() : std::vector<Ref<AdUnit>>();
}

}  // namespace Kivra::Advertisement::Max
