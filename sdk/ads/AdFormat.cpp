/*
 * Turns an ad format into the fixed text used for it in analytics.
 */
#include "sdk/ads/AdFormat.h"

namespace Kivra::EAdFormatExtension {

std::string_view ToTrackingString(EAdFormat format) {
    switch (format) {
        case EAdFormat::Interstitial: return "interstitial";
        case EAdFormat::RewardedVideo: return "rewarded_video";
        case EAdFormat::Banner: return "banner";
        case EAdFormat::AppOpen: return "open_ad";
        // There is no default label, so a compiler can warn about an enumerator without a case;
        // None falls through to "unknown".
        case EAdFormat::None: break;
    }
    return "unknown";
}

}  // namespace Kivra::EAdFormatExtension
