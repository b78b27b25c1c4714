#pragma once

#include "engine/ui/Text.h"
#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// The ice over a frozen seat, with the number of seats that must leave before it breaks.
class SeatIceVisual final : public SeatOverlay {
public:
    void Init(int freezingStep, int rotationY);

    /// The ice bursts into shards when its number has run out.
    void SetFreezingStep(int freezingStep);
    void CleanUp() { Hide(); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, freezingStepText); }

    Ref<ui::Text> freezingStepText;

private:
    void Shatter() const;

    render::MaterialPtr _instancedMaterial;
};

}  // namespace Corvane::Quarrow::Scripts
