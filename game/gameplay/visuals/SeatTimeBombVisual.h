/*
 * Keeps a seat bomb's remaining seconds and shows them as a whole number.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// The bomb on a seat, with its seconds left.
class SeatTimeBombVisual final : public SeatOverlay {
public:
    void Init(float bombTime, int rotationY);
    void SetBombTime(float bombTime);
    // Returns the exact time last set, not the rounded number on the label.
    float GetRemainingTime() const { return currentTime; }
    void CleanUp() { Hide(); }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, bombTimeText, currentTime); }

    Ref<ui::Text> bombTimeText;
    float currentTime = 0;

private:
    // Only the text is rounded: 2.4 reads "2" while currentTime stays 2.4.
    void UpdateTimeDisplay() { bombTimeText->SetText(std::to_string(RoundToInt(currentTime))); }
};

}  // namespace Corvane::Quarrow::Scripts
