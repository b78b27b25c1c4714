#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Marks a point of a template, such as a seat's nail, for those who build it. Only the inspector shows it.
class GizmoSphereDrawer final : public Component {
public:
    struct Sphere {
        Vec3 center;
        float radius;
        Color color;
    };

    Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
    float sphereRadius = 0.1f;
    bool drawOnSelected = true;
    bool drawOnNonSelected = false;
    Vec3 positionOffset;

    /// What a developer's view draws for this marker, if anything.
    std::optional<Sphere> DrawSphere(bool isSelected) const {
        if (!(isSelected ? drawOnSelected : drawOnNonSelected)) return std::nullopt;
        return Sphere{Object().Position() + positionOffset, sphereRadius, gizmoColor};
    }

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, gizmoColor, sphereRadius, drawOnSelected, drawOnNonSelected, positionOffset);
    }
};

}  // namespace Corvane::Quarrow::Scripts
