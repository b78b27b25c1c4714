/*
 * Fades a tile's glow in or out, starting a new tween only when the state changes.
 */
#include "game/gameplay/board/Tile.h"

namespace Corvane::Quarrow::Scripts {

void Tile::SetInteracting(bool isInteracting) {
    if (std::exchange(_isInteracting, isInteracting) == isInteracting) return;
    _interactiveTween.Kill();
    // Starts from the glow the material has now, so a fade reversed at 0.4 continues from there
    // without a jump.
    _interactiveTween = tween::Value(
        this, tileRenderer->OwnMaterial().GetFloat("_Interactive"), isInteracting ? 1.0f : 0.0f, transitionDuration,
        [this](float glow) { tileRenderer->OwnMaterial().SetFloat("_Interactive", glow); });
}

void Tile::Fields(FieldTable& table) {
    BackgroundSkin::Fields(table);
    ENGINE_FIELDS(table, tileRenderer, transitionDuration);
}

}  // namespace Corvane::Quarrow::Scripts
