/*
 * Shows the ice with its countdown and plays the shards when the count reaches 0.
 */
#include "game/gameplay/visuals/SeatIceVisual.h"

#include "game/data/Database.h"
#include "game/gameplay/effects/VFXManager.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kShatterScale = 1.4f;

}  // namespace

void SeatIceVisual::Init(int freezingStep, int rotationY) {
    // Cloned and painted once, then kept while the seat goes through its pool.
    if (!_instancedMaterial) {
        _instancedMaterial = Database::Instance().seatIceMaterialPrototype->Clone();
        PaintRenderers(Object(), _instancedMaterial);
    }
    Show();
    freezingStepText->SetNumber(freezingStep);
    LayFlat(freezingStepText->Object(), rotationY);
}

void SeatIceVisual::SetFreezingStep(int freezingStep) {
    freezingStepText->SetNumber(freezingStep);
    // Only an exact 0 bursts the ice. The overlay itself stays on until CleanUp hides it.
    if (freezingStep == 0) Shatter();
}

void SeatIceVisual::Shatter() const {
    const Ref<VFXManager> effects = VFXManager::Instance();
    if (effects)
        effects->PlayParticleAtPoint(effects->seatIceBreakVFX, freezingStepText->Object().Position(),
                                     Vec3(kShatterScale));
}

}  // namespace Corvane::Quarrow::Scripts
