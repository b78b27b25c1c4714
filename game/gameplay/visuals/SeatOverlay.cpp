/*
 * Holds the helpers the overlays share for turning labels and painting meshes.
 */
#include "game/gameplay/visuals/SeatOverlay.h"

#include "engine/render/MeshRenderer.h"

namespace Corvane::Quarrow::Scripts {

void SeatOverlay::LayFlat(SceneObject& label, int rotationY) {
    label.SetEulerAngles({90, 0, rotationY});
}

void PaintRenderers(const SceneObject& object, const render::MaterialPtr& material, std::string_view spared) {
    for (const Ref<render::MeshRenderer> renderer : object.GetComponentsInChildren<render::MeshRenderer>()) {
        // Matches any part of the name, case included: "Chain" spares "LeftChain" but not "chain".
        // An empty `spared` spares nothing.
        if (spared.empty() || renderer->Object().Name().find(spared) == std::string::npos)
            renderer->SetMaterial(material);
    }
}

}  // namespace Corvane::Quarrow::Scripts
