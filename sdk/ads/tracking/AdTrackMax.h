/*
 * Declares the reports for a mediated ad, from its request to its end or click, as free functions
 * that keep no state.
 */
#pragma once

#include <optional>

#include "sdk/ads/Prelude.h"

/// Sends the "ad_track" event for each step of a mediated ad.
namespace Kivra::Advertisement::Max::AdTrackMax {

void TrackAdRequestEvent(EAdFormat format, const std::string& adUnitId);
// A `bidPrice` of 0 or less is left out of the event.
void TrackAdLoadSuccessEvent(EAdFormat format, const AdInfo& ad, double bidPrice);
void TrackAdLoadFailEvent(EAdFormat format, const std::string& adUnitId, const AdError& error);
void TrackAdShowEvent(EAdFormat format, const std::optional<AdInfo>& ad);
void TrackAdShowFailEvent(EAdFormat format, const AdError& error);
void TrackAdShowEndEvent(EAdFormat format, const AdInfo& ad);
void TrackAdClickEvent(EAdFormat format, const AdInfo& ad);

}  // namespace Kivra::Advertisement::Max::AdTrackMax
