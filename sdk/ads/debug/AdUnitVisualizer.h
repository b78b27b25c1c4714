#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "sdk/ads/units/AdUnit.h"

namespace Kivra::Advertisement::Max {

/// A row that follows one ad unit. A tap loads or shows that very unit, past the strategy.
class AdUnitVisualizer final : public ui::Control {
public:
    Ref<ui::Text> txtId;
    Ref<ui::Text> txtState;
    Ref<ui::Text> txtRevenue;

    void SetAdUnit(Ref<AdUnit> adUnit);

    bool TakesTaps() const override { return true; }
    void OnTap() override;
    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, txtId, txtState, txtRevenue); }

private:
    void Update() override;

    Ref<AdUnit> _adUnit;
};

}  // namespace Kivra::Advertisement::Max
