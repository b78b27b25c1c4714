#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The text over a hole: its id and lock count for a level designer, and just the lock count for a player.
class HoleInfoCanvas final : public Component {
public:
    void UpdateText(int id, int lockCount);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, editModeText, playModeText); }

    Ref<ui::Text> editModeText;
    Ref<ui::Text> playModeText;
};

}  // namespace Corvane::Quarrow::Scripts
