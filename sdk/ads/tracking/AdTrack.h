#pragma once

#include "sdk/ads/tracking/TrackingScript_AdTrack.h"

/// Each format has one open opportunity, whose id ties together the "ad_track" events that lead up to a show.
namespace Kivra::AdTrack {

/// Replaces the format's open opportunity with a new one.
void StartOpportunity(EAdFormat format);

/// Reports the first ad that is ready in the open opportunity; later ones are not reported.
void OpportunitySuccess(EAdFormat format);

void TrackAdShowFailNotReadyEvent(std::string_view position, EAdFormat format);

/// An event that carries the id of the format's open opportunity, if there is one.
TrackingScript_AdTrack EventInOpportunity(TrackingScript_AdTrack::ACTION_NAME action, EAdFormat format);

}  // namespace Kivra::AdTrack
