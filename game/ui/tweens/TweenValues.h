#pragma once

#include "engine/tween/Player.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Animates the width that a layout group gives an object.
class TweenPreferWidth final : public tween::FromTo<float, ui::LayoutElement> {
public:
    float Current() const override { return target ? target->preferredWidth.value_or(0) : 0; }
    void SetCurrent(float width) override {
        if (target) target->preferredWidth = width;
    }
};

/// Animates the height that a layout group gives an object.
class TweenPreferHeight final : public tween::FromTo<float, ui::LayoutElement> {
public:
    float Current() const override { return target ? target->preferredHeight.value_or(0) : 0; }
    void SetCurrent(float height) override {
        if (target) target->preferredHeight = height;
    }
};

class TweenTextColor final : public tween::FromTo<Color, ui::Text> {
public:
    Color Current() const override { return target ? target->color : kWhite; }
    void SetCurrent(Color color) override {
        if (target) target->color = color;
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
