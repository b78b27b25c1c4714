#pragma once

#include "framework/ui/effects/UIEffect.h"

namespace Norviks::Runtime::UI {

/// Drops into place with a bounce, always on game time. It has no hide animation.
class UIDropDown final : public UIEffect {
public:
    float offsetY = 150;
    float duration = 0.4f;
    float delay = 0;

    void ShowEffect() override;
    void Fields(FieldTable& table) override;

private:
    void Awake() override;

    Vec2 _originalAnchoredPosition;
};

}  // namespace Norviks::Runtime::UI
