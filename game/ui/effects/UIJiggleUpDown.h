#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Bobs its rectangle up and down about the place where it was enabled.
class UIJiggleUpDown final : public ui::Element {
public:
    float amplitude = 10;
    float duration = 1;
    int vibrato = 10;
    float elasticity = 1;
    bool playWhenEnabled = true;
    bool loop = true;

    void StartJiggle();
    void StopJiggle();

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, amplitude, duration, vibrato, elasticity, playWhenEnabled, loop);
    }

private:
    void OnEnable() override;
    void OnDisable() override { StopJiggle(); }

    tween::Tween _jiggle;
    Vec2 _restPosition;
};

}  // namespace Corvane::Quarrow::Scripts::UI
