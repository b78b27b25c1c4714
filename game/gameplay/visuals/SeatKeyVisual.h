/*
 * Switches the overlay and its optional key icon on and off together.
 */
#pragma once

#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// A key shown on a seat.
class SeatKeyVisual final : public SeatOverlay {
public:
    void Init(int /*rotationY*/) {
        Show();
        if (keyIcon) keyIcon->SetActive(true);
    }

    void CleanUp() {
        // The icon has its own switch, so hiding the overlay alone would leave it marked active.
        if (keyIcon) keyIcon->SetActive(false);
        Hide();
    }

    void Fields(FieldTable& table) override { table.AddOptional("keyIcon", keyIcon); }

    Ref<SceneObject> keyIcon;
};

}  // namespace Corvane::Quarrow::Scripts
