/*
 * Forwards paid impressions of interstitials, rewarded ads and banners to the analytics and
 * attribution services. The constructor subscribes one handler for each of these formats, and that
 * handler passes the ad and its format to the static `ImpressionSuccessEvent`, which does the
 * reporting.
 */
#include "sdk/ads/tracking/AdRevenueTracking.h"

#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "sdk/ads/AdStatic.h"
#include "telemetry/firebase/AntiCheat.h"

namespace Kivra::Advertisement::Max {

AdRevenueTracking::AdRevenueTracking() {
    const auto listen = [this](platform::AdEvents& ads, EAdFormat format) {
        ads.revenuePaid.Add(this, [format](const AdInfo& ad) { ImpressionSuccessEvent(ad, format); });
    };
    listen(AdMediation::Get().Interstitials(), EAdFormat::Interstitial);
    listen(AdMediation::Get().RewardedAds(), EAdFormat::RewardedVideo);
    listen(AdMediation::Get().Banners(), EAdFormat::Banner);
}

void AdRevenueTracking::ImpressionSuccessEvent(const AdInfo& ad, EAdFormat format) {
    // Asked at each impression before anything is built, so that neither service hears of a
    // cheater's revenue.
    if (AntiCheat::IsCheater()) return;
    const std::string formatText(EAdFormatExtension::ToTrackingString(format));
    // A banner sends an empty `placement` instead of the position that `AdStatic` holds.
    const std::vector<platform::AnalyticsParameter> parameters{
        {"ad_platform", "APPLOVIN"},
        {"currency", "usd"},
        {"value", ad.revenue},
        {"ad_unit_name", ad.adUnitId},
        {"ad_network", ad.networkName},
        {"ad_format", formatText},
        {"placement", EAdFormatExtension::IsFullScreen(format) ? AdStatic::GetAdsPosition() : ""},
        {"ad_unit_network_id", ad.networkPlacement},
    };
    // Both names get the same list, so a revenue of 0.02 is logged twice, and a sum over the two
    // events would give 0.04.
    platform::AnalyticsService::Get().LogEvent("paid_ad_impression", parameters);
    platform::AnalyticsService::Get().LogEvent("ad_impression", parameters);
    platform::AttributionService::Get().TrackAdRevenue({.source = "applovin_max_sdk",
                                                        .revenue = {ad.revenue, "USD"},
                                                        .network = ad.networkName,
                                                        .adUnit = ad.adUnitId,
                                                        .placement = formatText});
}

}  // namespace Kivra::Advertisement::Max
