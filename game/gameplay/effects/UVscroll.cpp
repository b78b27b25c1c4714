/*
 * Computes the offset afresh from the clock each frame, so changing a speed makes the texture
 * jump.
 */
#include "game/gameplay/effects/UVscroll.h"

#include "engine/core/Time.h"

namespace Corvane::Quarrow::Scripts {

void UVscroll::Update() {
    const auto seconds = static_cast<float>(Time::Now());
    rend->OwnMaterial(materialId).SetVector("_MainTexOffset", {seconds * scrollSpeedX, seconds * scrollSpeedY, 0, 0});
}

}  // namespace Corvane::Quarrow::Scripts
