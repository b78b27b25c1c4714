#pragma once

#include "engine/ui/Text.h"
#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// A bomb on a seat that counts steps rather than seconds.
class SeatStepBombVisual final : public SeatOverlay {
public:
    void Init(int bombStep, int rotationY);
    void SetBombStep(int bombStep) { bombStepText->SetText(std::to_string(bombStep)); }
    void CleanUp() { Hide(); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, bombStepText); }

    Ref<ui::Text> bombStepText;
};

}  // namespace Corvane::Quarrow::Scripts
