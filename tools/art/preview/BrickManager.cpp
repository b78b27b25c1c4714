/*
 * Paints a brick's renderers with a coloured copy of the shared material on enable, and hands the
 * shared one back on disable.
 */
#include "tools/art/preview/BrickManager.h"

namespace PreviewStandaloneScripts {

void BrickManager::OnEnable() {
    // A brick that already has its own material keeps it. A colour outside the palette leaves the
    // shared material on.
    if (!levelGame || !levelGame->levelData || !brickMaterial || moduleRenderer.empty() || instanceMaterial) return;
    const std::vector<ColorID>& palette = levelGame->levelData->colorID;
    if (colorID < 0 || colorID >= std::ssize(palette)) return;

    instanceMaterial = PaintedCopy(*brickMaterial, palette[static_cast<std::size_t>(colorID)]);
    if (brickHeight != 1) instanceMaterial->SetInt("_BrickHeight", brickHeight);
    Show(instanceMaterial);
}

void BrickManager::OnDisable() {
    instanceMaterial.reset();
    Show(brickMaterial);
}

void BrickManager::Show(const render::MaterialPtr& material) const {
    for (const Ref<render::MeshRenderer> renderer : moduleRenderer) {
        if (renderer) renderer->SetMaterial(material);
    }
}

}  // namespace PreviewStandaloneScripts
