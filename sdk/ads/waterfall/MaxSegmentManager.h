#pragma once

#include "sdk/ads/Prelude.h"
#include "sdk/ads/waterfall/WaterfallType.h"

/// Puts the player into one waterfall for each format, by what the last ad of an earlier run was worth, and tells the
/// mediation service through segments.
namespace Kivra::Advertisement::Max::MaxSegmentManager {

/// Once, before the mediation service starts. It does nothing unless remote configuration permits segments.
void UpdateSegmentCollection();

EWaterfallType InterstitialWaterfallType();
EWaterfallType RewardedWaterfallType();

/// The unit's floor in this player's waterfall; -1 for a format that is not full-screen.
double GetFloor(const std::string& adUnitId, EAdFormat format);

/// For `Default1` and the `Wf` types. Throws for a format that is not full-screen.
platform::AdSegment GetMaxSegment(EAdFormat format, EWaterfallType waterfallType);

std::string GetDebugInfo();

}  // namespace Kivra::Advertisement::Max::MaxSegmentManager
