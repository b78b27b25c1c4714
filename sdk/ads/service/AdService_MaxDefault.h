#pragma once

#include "sdk/ads/service/AdServiceBase.h"
#include "sdk/ads/strategy/AdMaxDefault.h"

namespace Kivra::Advertisement::Max {

/// The ad service that starts the default strategy at once, with the ad units of its own settings asset.
class AdService_MaxDefault final : public AdServiceBase {
public:
    void Init() override {
        const Ref<AdConfig_MaxDefault> config = AdConfig_MaxDefault::Instance();
        if (config) StartProvider(std::make_unique<AdMaxDefault>(config->AdUnitData()));
    }
};

}  // namespace Kivra::Advertisement::Max
