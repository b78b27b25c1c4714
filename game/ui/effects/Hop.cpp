#include "game/ui/effects/Hop.h"

#include "engine/core/Time.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr Vec3 kSquash{0.14f, -0.18f, 0};
/// Below this share of the height it is squashed by the ground.
constexpr float kLanding = 0.35f;

}  // namespace

void Hop::Update() {
    const auto phase = static_cast<float>(glm::fract(Time::Now() / seconds + lead));
    const float rise = 4 * phase * (1 - phase);
    Object().SetLocalPosition(kUp * height * rise);
    Object().SetLocalScale(1.0f + kSquash * (1 - glm::smoothstep(0.0f, kLanding, rise)));
}

}  // namespace Corvane::Quarrow::Scripts::UI
