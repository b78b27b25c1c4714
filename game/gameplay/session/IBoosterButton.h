#pragma once

#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The button that started a booster, which shows how much of its effect is left.
class IBoosterButton {
public:
    virtual ~IBoosterButton() = default;

    virtual void UpdateFill(float fillAmount, int secondLeft) = 0;
};

}  // namespace Corvane::Quarrow::Scripts
