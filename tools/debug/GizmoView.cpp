/*
 * Shows each visible sphere marker as a flat image on the canvas, placed by projecting its centre.
 * LateUpdate takes the list from VisibleSpheres and draws it with a pool of images that grows when
 * it runs out and does not shrink.
 */
#include "tools/debug/GizmoView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasSpace.h"

namespace Corvane::Quarrow::Scripts {

void GizmoView::LateUpdate() {
    const Ref<render::Camera> camera = render::Camera::Main();
    // Uses the camera without a check, so it may be called only after the null test below.
    const auto project = [&](Vec3 point) { return ui::CanvasSpace::FromScreen(camera->WorldToScreenPoint(point)); };

    // Comes before the camera test, so that no circle of the last frame stays when the camera is
    // gone or fewer markers are visible.
    for (const Ref<ui::Image>& image : _images) image->SetEnabled(false);
    if (!camera) return;
    std::size_t used = 0;
    for (const auto& [center, radius, color] : VisibleSpheres()) {
        if (used == _images.size()) _images.emplace_back(ui::Add<ui::Image>(*this, "Sphere"));
        ui::Image& image = *_images[used++];
        // A point one radius to the camera's right lies across the view, so its projected distance
        // from the centre is the radius to draw: 40 gives an image of 80 by 80.
        const float radiusOnScreen =
            glm::distance(project(center), project(center + camera->Object().Right() * radius));
        image.Rect().SetPlacement(ui::At(project(center), Vec2(2 * radiusOnScreen)));
        image.sprite = sphereSprite;
        image.color = color;
        image.SetEnabled(true);
    }
}

std::vector<GizmoSphereDrawer::Sphere> GizmoView::VisibleSpheres() const {
    std::vector<GizmoSphereDrawer::Sphere> spheres;
    // An empty list makes LateUpdate leave all images disabled.
    if (!inspector->IsActiveAndEnabled()) return spheres;
    const Ref<SceneObject> selection = inspector->Selection();
    for (const Ref<GizmoSphereDrawer>& marker : Scenes::Root().GetComponentsInChildren<GizmoSphereDrawer>()) {
        if (const auto sphere = marker->DrawSphere(selection && marker->Object().IsInside(*selection)))
            spheres.push_back(*sphere);
    }
    return spheres;
}

}  // namespace Corvane::Quarrow::Scripts
