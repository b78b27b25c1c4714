#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// Tweens of the UI. The target of a rectangle's tween is its object, and of any other the component.
namespace engine::tween {

Tween AnchoredMove(Ref<ui::Rect> rect, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<ui::Rect> rect, float to, float seconds);
Tween AnchoredMoveY(Ref<ui::Rect> rect, float to, float seconds);
Tween Resize(Ref<ui::Rect> rect, Vec2 to, float seconds);

Tween Fade(Ref<ui::CanvasGroup> group, float to, float seconds);
Tween Fade(Ref<ui::Graphic> graphic, float to, float seconds);
Tween Tint(Ref<ui::Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<ui::Image> image, float to, float seconds);

}  // namespace engine::tween
