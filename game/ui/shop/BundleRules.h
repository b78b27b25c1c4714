#pragma once

#include "game/data/content/IAPBundleData.h"
#include "game/data/player/PlayerData.h"

namespace Corvane::Quarrow::Scripts::UI {

bool HasBoughtAdRemoval(const PlayerData& player);

/// Whether the player has had the bundle as often as is allowed, ever or today.
bool IsLimitReached(const IAPBundleData& bundle, const PlayerData& player);

/// Within its limits, and of use: neither a second removal of ads, nor a premium pass that could not be granted.
bool IsOnSale(const IAPBundleData& bundle, const PlayerData& player);

}  // namespace Corvane::Quarrow::Scripts::UI
