#pragma once

#include "app/Prelude.h"
#include "game/gameplay/effects/VFXManager.h"

namespace app::art {

/// Makes the effects manager, holding the vanish, ice, clock and wand effects.
VFXManager& AddEffectsManager();

}  // namespace app::art
