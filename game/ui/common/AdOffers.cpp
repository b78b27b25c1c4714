/*
 * Decides by level whether an ad is offered, and wraps the reward so that the ad is counted before
 * `onReward` runs.
 */
#include "game/ui/common/AdOffers.h"

#include "engine/core/EnumName.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/Global.h"

namespace Corvane::Quarrow::Scripts::UI {

bool IsAdOfferedFrom(int firstLevel) {
    // `currentLevel` counts from zero here: a `firstLevel` of 5 is reached at `currentLevel` 4.
    return firstLevel > 0 && PlayerData::Current().currentLevel >= firstLevel - 1;
}

void WatchRewardedAd(Owner owner, RewardAdsType placement, std::function<void()> onReward) {
    Global::Instance()->ShowRewarded(owner, EnumName(placement), [placement, onReward = std::move(onReward)] {
        PlayerData::Current().IncreaseAdsCountByType(placement);
        onReward();
    });
}

}  // namespace Corvane::Quarrow::Scripts::UI
