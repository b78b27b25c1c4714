#pragma once

#include "framework/ui/effects/UIEffect.h"

namespace Norviks::Runtime::UI {

/// Slides between two anchored positions, one of them usually beyond an edge of the screen.
class UIHidableToEdge final : public UIEffect {
public:
    Vec2 hiddenPosition;
    Vec2 shownPosition;
    float delay = 0;
    float duration = 0;
    /// Also fades, during the half of the way next to the hidden position.
    bool useFade = false;
    bool useCustomEase = false;
    Ease ease = Ease::OutQuad;

    void ShowEffect() override;
    void HideEffect(Callback endCallback, float pDelay) override;
    void Fields(FieldTable& table) override;

private:
    tween::Tween SlideTo(Vec2 position, float startDelay) const;
};

}  // namespace Norviks::Runtime::UI
