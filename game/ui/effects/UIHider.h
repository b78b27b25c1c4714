#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Lets a developer hide and show the layer on its object with the U key.
class UIHider final : public Component {
    void Update() override {
        if (!Input::WasKeyPressed("U")) return;
        ui::CanvasGroup& layer = *Object().GetComponent<ui::CanvasGroup>();
        layer.alpha = 1 - layer.alpha;
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
