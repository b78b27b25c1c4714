#pragma once

#include "engine/ui/Rect.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::UI {

/// Lets a rectangle drift from one random point around its anchor to the next.
class MoveUIBackground final : public Component {
public:
    Ref<ui::Rect> background;
    /// Units a second.
    float moveSpeed = 25;
    float moveRange = 500;
    bool xAxisOnly = false;
    bool yAxisOnly = false;

    void Fields(FieldTable& table) override;

private:
    void Start() override;
    void Update() override;
    void PickTarget();

    Vec2 _targetPosition;
};

}  // namespace Norviks::Runtime::UI
