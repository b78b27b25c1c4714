#pragma once

#include "sdk/ads/bidfloor/BFSuperConfig.h"
#include "sdk/ads/service/AdServiceBase.h"
#include "sdk/ads/service/AdSettings.h"

namespace Kivra::Advertisement::Max {

/// The remote value "ad_max_data".
struct AdData {
    std::optional<AdUnitData> DefaultAdUnitData;
    std::optional<BFSuperConfig> BidfloorConfig;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, DefaultAdUnitData, BidfloorConfig); }
};

/// The ad service that waits for remote configuration, and lets it choose the strategy and the ad units for the run.
/// Without usable remote units it runs the default strategy on those of `AdConfigMax`.
class KivraAd_MaxMaster final : public AdServiceBase {
public:
    void Init() override;

    void Fields(FieldTable& table) override;

private:
    Task SelectProvider();
    /// Null when there are no ad units at all.
    std::unique_ptr<IAdProvider> CreateProvider() const;

    Ref<AdConfigMax> _config;
    EAdProvider _adProviderType = EAdProvider::Default;
    std::optional<AdData> _adData;
};

}  // namespace Kivra::Advertisement::Max
