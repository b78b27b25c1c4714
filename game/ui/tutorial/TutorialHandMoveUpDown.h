#pragma once

#include "engine/ui/Rect.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// A hand that glides from one point to another, again and again, to show a drag.
class TutorialHandMoveUpDown final : public Component {
public:
    Ref<ui::Rect> handImage;
    Ref<ui::Rect> startPosition;
    Ref<ui::Rect> endPosition;

    Task AnimateHand();
    Task MoveHand(Vec2 startPos, Vec2 endPos, float duration);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, handImage, startPosition, endPosition); }

private:
    void OnEnable() override { StartRoutine(AnimateHand()); }
    void OnDisable() override { StopAllRoutines(); }
};

}  // namespace Corvane::Quarrow::Scripts::UI
