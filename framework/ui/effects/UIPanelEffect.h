#pragma once

#include "framework/ui/effects/UIEffect.h"

namespace Norviks::Runtime::UI {

/// Fades a popup while its inner panel springs to size. Its object must have a canvas group. From the start of a hide
/// to the next show the popup swallows taps, so that none of its buttons can act twice.
class UIPanelEffect final : public UIEffect {
public:
    Ref<ui::Rect> panel;
    float delay = 0;
    float duration = 0.4f;
    bool canInteractWhileFading = true;

    void ShowEffect() override;
    void FinishShowEffect() override;
    void HideEffect(Callback endCallback, float pDelay) override;
    void Fields(FieldTable& table) override;

private:
    ui::CanvasGroup& Group() const { return *Object().GetComponent<ui::CanvasGroup>(); }

    bool _isHiding = false;
};

}  // namespace Norviks::Runtime::UI
