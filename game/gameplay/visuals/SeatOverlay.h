#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// What a seat shows for one mechanic. It is off while the mechanic is absent, and is reused with the pooled seat.
class SeatOverlay : public Component {
protected:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    /// Lays a text down so that it reads the same whatever the seat's yaw.
    static void LayFlat(SceneObject& label, int rotationY);
};

/// Gives `material` to every mesh renderer at and below `object`, except on objects whose name contains `spared`.
void PaintRenderers(const SceneObject& object, const render::MaterialPtr& material, std::string_view spared = {});

}  // namespace Corvane::Quarrow::Scripts
