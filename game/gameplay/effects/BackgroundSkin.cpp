/*
 * Puts one material, chosen by index, on all the listed renderers.
 */
#include "game/gameplay/effects/BackgroundSkin.h"

namespace Corvane::Quarrow::Scripts {

void BackgroundSkin::Init(int skinID) {
    const bool isKnown = skinID >= 0 && skinID < std::ssize(materials);
    for (const Ref<render::MeshRenderer>& renderer : renderers) {
        // Even the fallback needs an entry: at throws when materials is empty.
        renderer->SetMaterial(materials.at(isKnown ? static_cast<std::size_t>(skinID) : 0));
    }
}

}  // namespace Corvane::Quarrow::Scripts
