#pragma once

#include "app/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

namespace app {

/// Keeps the board in the middle of `area`, so that a banner does not push the booster bar over its last row.
class BoardCentering final : public Component {
public:
    Ref<render::Camera> camera;
    /// Fills its canvas, but for the room that it leaves at the bottom.
    Ref<ui::Rect> area;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, camera, area); }

private:
    void LateUpdate() override {
        const float inset = area->OffsetMin().y;
        camera->lensShift.y = inset > 0 ? inset / (inset + area->Height()) : 0;
    }
};

}  // namespace app
