/*
 * Turns the records of the mediation service into "ad_track" events. Each function creates an
 * event, mostly through `EventInOpportunity`, copies in what the ad or the error says, and sends
 * it with `Track`.
 */
#include "sdk/ads/tracking/AdTrackMax.h"

#include "sdk/ads/AdStatic.h"
#include "sdk/ads/tracking/AdTrack.h"

namespace Kivra::Advertisement::Max::AdTrackMax {
namespace {

using AdTrack::EventInOpportunity;
using enum TrackingScript_AdTrack::ACTION_NAME;

// Takes the event by value so that callers can pass a temporary. `AddWaterfallName` returns a
// reference to that parameter, which the return copies before it goes.
TrackingScript_AdTrack AddAdInfo(TrackingScript_AdTrack event, const AdInfo& ad) {
    event.ad_unit_id = ad.adUnitId;
    event.ad_network = ad.networkName;
    event.value = ad.revenue;
    return event.AddWaterfallName(ad.waterfallName);
}

// Does not set an ad unit id, so the load failure adds its own and the show failure goes out
// without one.
TrackingScript_AdTrack AddError(TrackingScript_AdTrack event, const AdError& error) {
    event.mediation_error_info = error.message;
    event.network_error_info = error.mediatedNetworkMessage;
    return event;
}

}  // namespace

void TrackAdRequestEvent(EAdFormat format, const std::string& adUnitId) {
    TrackingScript_AdTrack event = EventInOpportunity(request, format);
    event.ad_unit_id = adUnitId;
    event.Track();
}

void TrackAdLoadSuccessEvent(EAdFormat format, const AdInfo& ad, double bidPrice) {
    AddAdInfo(EventInOpportunity(load_success, format), ad).AddBidPrice(bidPrice).Track();
}

void TrackAdLoadFailEvent(EAdFormat format, const std::string& adUnitId, const AdError& error) {
    TrackingScript_AdTrack event = AddError(EventInOpportunity(load_fail, format), error);
    event.ad_unit_id = adUnitId;
    event.Track();
}

void TrackAdShowEvent(EAdFormat format, const std::optional<AdInfo>& ad) {
    // Without a record a default one stands in, so the show is still reported.
    TrackingScript_AdTrack event = AddAdInfo(EventInOpportunity(show, format), ad.value_or(AdInfo()));
    event.placement = AdStatic::GetAdsPosition();
    event.Track();
}

void TrackAdShowFailEvent(EAdFormat format, const AdError& error) {
    AddError(EventInOpportunity(show_fail, format), error).Track();
}

// The display has already opened the next opportunity, so these two belong to none.

void TrackAdShowEndEvent(EAdFormat format, const AdInfo& ad) {
    // Building the event directly leaves `opportunity_id` empty, and `Parameters` then omits it.
    AddAdInfo({show_end, format}, ad).Track();
}

void TrackAdClickEvent(EAdFormat format, const AdInfo& ad) {
    AddAdInfo({click, format}, ad).Track();
}

}  // namespace Kivra::Advertisement::Max::AdTrackMax
