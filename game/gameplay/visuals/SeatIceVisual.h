#pragma once

#include "engine/ui/Text.h"
#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// The ice over a frozen seat, with the number of seats that must leave before it breaks.
class SeatIceVisual final : public SeatOverlay {
public:
    void Init(int freezingStep, int rotationY);
    void SetFreezingStep(int freezingStep) { freezingStepText->SetText(std::to_string(freezingStep)); }
    void CleanUp() { Hide(); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, freezingStepText); }

    Ref<ui::Text> freezingStepText;

private:
    render::MaterialPtr _instancedMaterial;
};

}  // namespace Corvane::Quarrow::Scripts
