#pragma once

#include "framework/ui/effects/UIEffect.h"

namespace Norviks::Runtime::UI {

/// Fades in and out. Its object must have a canvas group.
class UIFadeUp final : public UIEffect {
public:
    float delay = 0;
    float duration = 0.4f;
    bool canInteractWhileFading = true;

    void ShowEffect() override;
    void FinishShowEffect() override;
    void HideEffect(Callback endCallback, float pDelay) override;
    void Fields(FieldTable& table) override;

private:
    ui::CanvasGroup& Group() const { return *Object().GetComponent<ui::CanvasGroup>(); }
};

}  // namespace Norviks::Runtime::UI
