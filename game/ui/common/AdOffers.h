#pragma once

#include <functional>

#include "engine/core/Owner.h"
#include "game/Prelude.h"
#include "game/data/player/RewardAdsType.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Whether the player has reached `firstLevel`, as it is shown to them. An offer from level 0 or less is never made.
bool IsAdOfferedFrom(int firstLevel);

/// Asks for a rewarded ad. Once it has been watched, it counts toward today's limit and `onReward` runs.
void WatchRewardedAd(Owner owner, RewardAdsType placement, std::function<void()> onReward);

}  // namespace Corvane::Quarrow::Scripts::UI
