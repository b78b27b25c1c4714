/*
 * Sets which board layers collide, for the barriers, the ground, the ad button and the two colour
 * layers.
 */
#include "game/gameplay/board/BoardLayers.h"

#include "engine/physics/Physics.h"

namespace Corvane::Quarrow::Scripts::BoardLayers {

void SetCollisionRules() {
    for (const std::string_view layer : {kGround, kRwAdsBtn, kBarrier, kSettlerBarrier}) physics::IsolateLayer(layer);
    // Must follow the isolation, which would cut this pair off again.
    physics::SetLayersCollide(kBarrier, kSettlerBarrier, true);
    for (const std::string_view layer : {kColorLayerA, kColorLayerB}) physics::SetLayersCollide(layer, layer, false);
}

}  // namespace Corvane::Quarrow::Scripts::BoardLayers
