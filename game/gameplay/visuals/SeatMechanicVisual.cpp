/*
 * Ends overlay animations for pooling and supplies the barrier overlay when a template lacks one.
 */
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane {

using Quarrow::Scripts::SeatBarrierVisual;

// Only these two overlays have a CleanUp that leaves an animation running, so they need a full
// Reset.
void SeatMechanicVisual::CancelAnimations() {
    layer->Reset();
    lockVisual->Reset();
}

void SeatMechanicVisual::AddSeatBarrierVisual() {
    barrierVisual = Object().GetComponentInChildren<SeatBarrierVisual>();
    if (barrierVisual) return;
    SceneObject& overlay = Object().AddChild("SeatBarrierVisual");
    barrierVisual = overlay.AddComponent<SeatBarrierVisual>();
    // Overlays are off until their mechanic's Init shows them.
    overlay.SetActive(false);
}

void SeatMechanicVisual::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, pointer, layer, frozen, stepBomb, timeBomb, lockVisual, stoneVisual, barrierVisual);
}

}  // namespace Corvane
