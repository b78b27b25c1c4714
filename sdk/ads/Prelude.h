#pragma once

#include "platform/AdMediation.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/core/Prelude.h"

namespace Kivra::Advertisement::Max {

using platform::AdError;
using platform::AdInfo;
using platform::AdMediation;
using platform::AdReward;

/// What an ad is worth, in dollars per thousand impressions.
inline double EcpmOf(const AdInfo& ad) {
    return ad.revenue * 1000;
}

}  // namespace Kivra::Advertisement::Max
