#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/flow/PendingStep.h"
#include "game/ui/hud/BoosterButton.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Promises the player `amount` more of a booster. They are credited when the step is completed.
PendingStep PromiseBoosters(const BoosterButton& button, int amount);

/// Sends a copy of `icon`, with a `spawnEffect` on it, leaping onto the booster's button. There it completes `stock`,
/// makes the button celebrate and calls back.
void FlyBoosterToButton(const ui::Image& icon, const Template& spawnEffect, BoosterButton& button, PendingStep stock,
                        std::function<void()> onLanded);

}  // namespace Corvane::Quarrow::Scripts::UI
