#pragma once

#include "engine/tween/Tween.h"
#include "game/gameplay/effects/BackgroundSkin.h"

namespace Corvane::Quarrow::Scripts {

/// One cell of the ground. It lights up under a carried seat.
class Tile final : public BackgroundSkin {
public:
    Ref<render::MeshRenderer> tileRenderer;
    float transitionDuration = 0.3f;

    bool IsInteracting() const { return _isInteracting; }
    void SetInteracting(bool isInteracting);

    void Fields(FieldTable& table) override;

private:
    bool _isInteracting = false;
    tween::Tween _interactiveTween;
};

}  // namespace Corvane::Quarrow::Scripts
