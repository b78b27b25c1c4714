#pragma once

#include "framework/ui/effects/UIEffect.h"

namespace Norviks::Runtime::UI {

/// Scales in and out. Each of the two stops the other, and a hide starts at once whatever its delay.
class UIZoom final : public UIEffect {
public:
    Vec3 startScale{0};
    Vec3 endScale{1};
    bool useCustomCurve = false;
    bool useFade = false;
    Ease curve = Ease::OutBack;
    float duration = 0.5f;
    float delay = 0;
    float closeDuration = 0.5f;

    void ShowEffect() override;
    void HideEffect(Callback endCallback, float pDelay) override;
    void Fields(FieldTable& table) override;

private:
    tween::Tween ZoomTo(Vec3 scale, float seconds, float startDelay) const;
};

}  // namespace Norviks::Runtime::UI
