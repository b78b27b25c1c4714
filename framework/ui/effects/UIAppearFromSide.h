#pragma once

#include "framework/ui/effects/UIEffect.h"

namespace Norviks::Runtime::UI {

/// Slides in from one side while fading in, and leaves toward the other.
class UIAppearFromSide final : public UIEffect {
public:
    float deltaX = 1000;
    float duration = 0.5f;
    float delay = 0;

    void SetDelay(float pDelay) { delay = pDelay; }

    void ShowEffect() override;
    void HideEffect(Callback endCallback, float pDelay) override;
    void Fields(FieldTable& table) override;

private:
    Vec2 _originalPosition;
    bool _originalPositionSet = false;
};

}  // namespace Norviks::Runtime::UI
