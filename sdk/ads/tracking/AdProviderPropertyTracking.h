#pragma once

#include "sdk/ads/IAdProvider.h"
#include "sdk/core/StringExtension.h"
#include "telemetry/firebase/FirebaseTrackingUtility.h"

namespace Kivra::AdProviderPropertyTracking {

/// Tells analytics which strategy serves this player's ads.
inline void TrackAdProvider(EAdProvider adProvider) {
    FirebaseTrackingUtility::SetUserProperty("ad_provider", StringExtension::EnumToSnakeCase(adProvider));
}

}  // namespace Kivra::AdProviderPropertyTracking
