#pragma once

#include "sdk/ads/bidfloor/AdMaxBidfloorSuper.h"
#include "sdk/ads/service/AdServiceBase.h"

namespace Kivra::Advertisement::Max {

/// The ad service that starts the bid-floor strategy at once. Unless its scene gives it a configuration, it shows
/// nothing.
class AdService_MaxBidfloorSuper final : public AdServiceBase {
public:
    std::optional<BFSuperConfig> config;

    void Init() override {
        auto strategy = std::make_unique<AdMaxBidfloorSuper>();
        strategy->Configure(config);
        StartProvider(std::move(strategy));
    }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, config); }
};

}  // namespace Kivra::Advertisement::Max
