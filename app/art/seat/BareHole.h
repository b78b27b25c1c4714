#pragma once

#include "app/Prelude.h"
#include "engine/render/MeshRenderer.h"

namespace app::art {

/// Shows a seat's bare hole, in the seat's colour, while the player has hidden its model.
class BareHole final : public Component {
public:
    Ref<render::MeshRenderer> model;
    Ref<render::MeshRenderer> hole;

private:
    void OnEnable() override { _wasRevealed = false; }

    void LateUpdate() override {
        // A new seat is hidden too until the board reveals it, and nothing of it must show before that.
        const bool isModelShown = model->Object().IsActiveSelf();
        _wasRevealed = _wasRevealed || isModelShown;
        hole->SetEnabled(_wasRevealed && !isModelShown);
        if (hole->IsEnabled()) hole->SetMaterial(model->SharedMaterial());
    }

    bool _wasRevealed = false;
};

}  // namespace app::art
