#include "sdk/ads/bidfloor/AdMaxBidfloorSuper.h"

#include "engine/core/EnumName.h"
#include "sdk/ads/bidfloor/AdUnitEcpmDictionary.h"
#include "sdk/ads/units/RunOnce.h"
#include "sdk/ads/waterfall/MaxSegmentManager.h"
#include "sdk/core/logging/AdDebugger.h"

namespace Kivra::Advertisement::Max {
namespace {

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

template <class Provider>
void StartProvider(std::optional<Provider>& provider, const std::optional<BFSuperAdUnitConfig>& config) {
    try {
        provider.emplace().Init(config);
    } catch (const std::exception& error) {
        AdDebugger::LogError("{} ads are off: {}", EnumName(provider->Format()), error.what());
        provider.reset();
    }
}

}  // namespace

void AdMaxBidfloorSuper::Init() {
    if (_isInitialized) return;
    if (!_config) return AdDebugger::LogError("Config is null");
    _isInitialized = true;
    TakeCharge(EAdProvider::MaxBidfloorSuper);
    IAdEcpmProvider::Register(std::make_shared<AdUnitEcpmDictionary>());

    // The loaders decide what is loaded next, so the service must not line up ads back to back by itself.
    AdMediation::Get().SetExtraParameter("disable_b2b_ad_unit_ids", FullScreenIds(*_config));
    MaxSegmentManager::UpdateSegmentCollection();
    StartMediation();
}

void AdMaxBidfloorSuper::CreateUnits() {
    StartProvider(_interstitial, _config->Interstitial);
    StartProvider(_rewardedVideo, _config->Rewarded);
    if (!_config->Banner.empty()) CreateBanner(_config->Banner);
}

bool AdMaxBidfloorSuper::ShowInterstitial(std::function<void()> onClose) {
    if (!RemoveAdsStatus::IsRemoveAds() && RequireInitialized()) {
        if (IsInterstitialReady()) return _interstitial->Show(std::move(onClose));
        AdDebugger::LogError("Interstitial is not ready");
    }
    RunOnce(onClose);
    return false;
}

void AdMaxBidfloorSuper::ShowRewardedVideo(std::function<void()> onReceive) {
    if (!RequireInitialized()) return;
    if (!_rewardedVideo) return AdDebugger::LogError("Rewarded is not initialized");
    _rewardedVideo->Show(std::move(onReceive));
}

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
