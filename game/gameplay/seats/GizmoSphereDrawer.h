#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Marks a point of a template, such as a seat's nail, for those who build it. The game never draws it.
class GizmoSphereDrawer final : public Component {
public:
    Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
    float sphereRadius = 0.1f;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, gizmoColor, sphereRadius); }
};

}  // namespace Corvane::Quarrow::Scripts
