#pragma once

#include "engine/tween/Player.h"
#include "engine/ui/Rect.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Blends a rectangle's pose between those of two others, and beyond them when the ease overshoots.
class TweenRectTransform final : public tween::Animation {
public:
    struct Pose {
        Vec3 localPosition;
        Quat rotation = kNoRotation;
        Vec3 localScale{1};
    };

    bool togglePosition = false;
    bool toggleRotation = false;
    bool toggleLocalScale = false;
    Ref<ui::Rect> target;
    Ref<ui::Rect> from;
    Ref<ui::Rect> to;

    Pose Current() const;
    void Interpolate(float factor) override;
};

}  // namespace Corvane::Quarrow::Scripts::UI
