#pragma once

#include "sdk/ads/Prelude.h"

namespace Kivra::Advertisement::Max {

/// For as long as it lives, reports each paid impression to analytics and to attribution, unless the player cheats.
/// It calls both services directly, so it does not wait for their adapters.
class AdRevenueTracking final : public Entity {
public:
    AdRevenueTracking();

    static void ImpressionSuccessEvent(const AdInfo& ad, EAdFormat format);
};

}  // namespace Kivra::Advertisement::Max
