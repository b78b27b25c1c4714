#pragma once

#include "engine/ui/Image.h"
#include "game/gameplay/seats/GizmoSphereDrawer.h"
#include "tools/debug/RuntimeInspector.h"

namespace Corvane::Quarrow::Scripts {

/// Shows the scene's sphere markers over the main camera's picture while the inspector is open. A marker counts as
/// selected when it is at or below the inspector's selection.
class GizmoView final : public Component {
public:
    Ref<RuntimeInspector> inspector;
    ui::Sprite sphereSprite;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, inspector, sphereSprite); }

private:
    void LateUpdate() override;
    std::vector<GizmoSphereDrawer::Sphere> VisibleSpheres() const;

    std::vector<Ref<ui::Image>> _images;
};

}  // namespace Corvane::Quarrow::Scripts
