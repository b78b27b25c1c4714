#pragma once

namespace Corvane::Quarrow::Scripts {

/// Where a rewarded ad is offered. The save holds the number; the ad service gets the member's name.
enum class RewardAdsType {
    RW_REGAIN_LIFE,
    RW_CONTINUE,
    RW_MULTIPLY_COIN,
    RW_BUY_BOOSTER,
    RW_BUY_LIFE,
    RW_EXTRA_COIN,
    RW_UNLOCK_OBSTACLE,
};

}  // namespace Corvane::Quarrow::Scripts
