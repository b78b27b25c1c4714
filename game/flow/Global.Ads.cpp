/*
 * Decides whether an ad may run and what happens around it. Interstitials depend on the player's
 * ad flags and a cooldown, rewarded ads on a daily limit per kind. Both kinds restart the same
 * cooldown flag, so a rewarded ad also holds back the next interstitial.
 */
#include "game/flow/Global.h"

#include "engine/core/EnumName.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Configurations.h"
#include "game/data/Saturating.h"
#include "game/data/player/PlayerData.h"
#include "sdk/ads/IAdService.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr int kNoLimit = -1;

Kivra::IAdService& AdService() {
    return Kivra::ServiceLocator::Global().Get<Kivra::IAdService>();
}

int DailyLimitOf(RewardAdsType adsType) {
    switch (adsType) {
        case RewardAdsType::RW_CONTINUE: return Configurations::MAX_REWARD_REVIVE_PER_DAY();
        case RewardAdsType::RW_MULTIPLY_COIN: return Configurations::MAX_REWARD_COIN_PER_DAY();
        case RewardAdsType::RW_BUY_BOOSTER: return Configurations::MAX_REWARD_BOOSTER_PER_DAY();
        case RewardAdsType::RW_BUY_LIFE: return Configurations::MAX_REWARD_LIVES_PER_DAY();
        // A kind without its own case has no limit, because CanShowAdAfterCount lets a negative
        // limit pass.
        default: return kNoLimit;
    }
}

void RunFor(Owner owner, const std::function<void()>& action) {
    if (action && owner.IsAlive()) action();
}

}  // namespace

void Global::ShowInterstitial(Owner owner, std::string_view placement, std::function<void()> onClose) {
    const PlayerData& player = PlayerData::Current();
    // The caller's flow goes on at once here, and the cooldown is left as it was.
    if (player.noAd || player.skipAllAd || !_interstitialCooldownReady) return RunFor(owner, onClose);
    // The cooldown starts only when the service returns true, so a failed attempt does not block
    // the next one.
    if (AdService().ShowInterstitial(owner, placement, std::move(onClose))) {
        StartInterstitialCooldown(Configurations::AD_INTERVAL());
    }
}

void Global::ShowRewarded(Owner owner, std::string_view placement, std::function<void()> onReceive) {
    const std::optional<RewardAdsType> adsType = FindEnumMember<RewardAdsType>(placement);
    if (!adsType) throw std::invalid_argument(fmt::format("'{}' is not a rewarded placement.", placement));

    // The limit is checked first, so it also binds a player with skipAllAd, who otherwise gets the
    // reward without an ad.
    if (!CanShowAdAfterCount(*adsType)) return toasts->ShowToast("Daily ad limit reached!");
    if (PlayerData::Current().skipAllAd) return RunFor(owner, onReceive);
    if (!AdService().IsRewardedVideoReady()) return toasts->ShowToast("Ad not ready!");

    // Global owns this request, not the caller. If the caller has gone by the time of the reward,
    // its action is skipped, but the count and the cooldown are still updated.
    AdService().ShowRewardedVideo(this, placement, [this, owner, onReceive = std::move(onReceive)] {
        RunFor(owner, onReceive);
        AddSaturating(PlayerData::Current().rewardedAdWatchedToday, 1);
        StartInterstitialCooldown(Configurations::AD_INTERVAL_AFTER_REWARD());
    });
}

bool Global::CanShowAdAfterCount(RewardAdsType adsType) {
    const auto entry = PlayerData::Current().GetAdsCountByType(adsType);
    const int limit = DailyLimitOf(adsType);
    // A missing entry counts as zero. With a limit of 3, counts 0 to 2 pass and 3 is refused; a
    // limit of 0 refuses them all.
    return limit < 0 || (entry ? entry->currentCountToday : 0) < limit;
}

// Each cooldown has its own reset, so an earlier one may end a later one.
void Global::StartInterstitialCooldown(float seconds) {
    _interstitialCooldownReady = false;
    Norviks::Runtime::Utils::Scheduler::SetTimeout(this, [this] { _interstitialCooldownReady = true; }, seconds);
}

void Global::ShowBanner(bool show) {
    const PlayerData& player = PlayerData::Current();
    // Records the outcome rather than the request, so ShowBanner(true) can still hide the banner.
    bannerIsShowing = show && !player.noAd && !player.skipAllAd && Configurations::BANNER_ENABLE() &&
                      player.currentLevel >= Configurations::BANNER_MINIMUM_LEVEL();
    bannerIsShowing ? AdService().ShowBanner() : AdService().HideBanner();
}

}  // namespace Corvane::Quarrow::Scripts
