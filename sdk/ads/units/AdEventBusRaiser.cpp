/*
 * Translates loads, displays, paid impressions and clicks of all ad units into events on the event
 * bus. The constructor registers one `ANY_ID` handler for each of the four, which copies over the
 * few fields its event needs.
 */
#include "sdk/ads/units/AdEventBusRaiser.h"

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdStatic.h"
#include "sdk/ads/units/AdCallback.h"
#include "sdk/core/events/EventBus.h"

namespace Kivra::Advertisement::Max {

AdEventBusRaiser::AdEventBusRaiser() {
    using namespace AdCallback;
    RegisterOnAdLoadedEvent(this, ANY_ID, [](EAdFormat format, const AdInfo& ad) {
        EventBus<AdLoadedEvent>::Raise({.AdUnit = ad.adUnitId, .Format = format});
    });
    RegisterOnAdDisplayedEvent(this, ANY_ID, [](EAdFormat format, const AdInfo& ad) {
        // The position is read at the time of display, and an expanding banner raises this event
        // too.
        EventBus<AdImpressionEvent>::Raise(
            {.AdUnit = ad.adUnitId, .Format = format, .Position = AdStatic::GetAdsPosition()});
    });
    RegisterOnAdRevenuePaidEvent(this, ANY_ID, [](EAdFormat format, const AdInfo& ad) {
        EventBus<AdPaidEvent>::Raise({.Format = format, .Revenue = ad.revenue});
    });
    RegisterOnAdClickedEvent(
        this, ANY_ID, [](EAdFormat format, const AdInfo&) { EventBus<AdClickEvent>::Raise({.Format = format}); });
}

}  // namespace Kivra::Advertisement::Max
