#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// A hand that shows a drag by moving back and forth for as long as it is enabled.
class Hand3DTutorial final : public Component {
public:
    void MoveToTargetLocation();
    void MoveToOriginalLocation();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, moveOffset); }

    Vec3 moveOffset;

private:
    void OnEnable() override;
    void OnDisable() override;

    tween::Tween MoveBy(Vec3 offset);

    tween::Tween _currentTween;
};

}  // namespace Corvane::Quarrow::Scripts
