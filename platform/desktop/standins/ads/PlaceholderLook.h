#pragma once

#include "platform/desktop/standins/ads/AdCard.h"

/// The pictures of the placeholder ads. Each is a persistent canvas of its own, over the game's.
namespace platform::desktop {

AdCard& CreateAdCard(bool isRewarded);
void ShowRewardEarned(AdCard& card);

SceneObject& CreateBannerStrip();

}  // namespace platform::desktop
