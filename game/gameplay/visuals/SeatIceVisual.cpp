#include "game/gameplay/visuals/SeatIceVisual.h"

#include "game/data/Database.h"

namespace Corvane::Quarrow::Scripts {

void SeatIceVisual::Init(int freezingStep, int rotationY) {
    if (!_instancedMaterial) {
        _instancedMaterial = Database::Instance().seatIceMaterialPrototype->Clone();
        PaintRenderers(Object(), _instancedMaterial);
    }
    Show();
    SetFreezingStep(freezingStep);
    LayFlat(freezingStepText->Object(), rotationY);
}

}  // namespace Corvane::Quarrow::Scripts
