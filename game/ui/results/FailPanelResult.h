#pragma once

#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// What the player has decided on the fail panel.
enum class FailPanelResult { Retry, ReturnToMenu, Continue };

}  // namespace Corvane::Quarrow::Scripts::UI
