#pragma once

#include "engine/tween/Player.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Shows `sprite` from `criticalValue` on, and the picture it started with below that.
class TweenSpriteRender final : public tween::FromTo<float, ui::Image> {
public:
    float criticalValue = 0.5f;
    ui::Sprite spriteFrom;
    ui::Sprite sprite;
    ui::Sprite cacheSprite;

    void OnEnterAnimation() override;
    float Current() const override;
    void SetCurrent(float value) override;
};

/// Animates the size at which a sliced picture is drawn.
class TweenSpriteRenderSliceSize final : public tween::FromTo<Vec2, ui::Image> {
public:
    Vec2 Current() const override { return target ? target->Rect().Size() : Vec2(); }
    void SetCurrent(Vec2 size) override {
        if (target) target->Rect().SetSize(size);
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
