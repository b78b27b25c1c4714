/*
 * Precomputes turning points that alternate and shrink, then eases between neighbours to give the
 * offset at a progress. `Punch` and `Shake` differ only in the function that supplies each point.
 * Random values are drawn once, so `At` repeats the same path.
 */
#include "engine/tween/Oscillation.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

template <class Swing>
Oscillation::Oscillation(float seconds, int vibrato, Swing swing) {
    constexpr int kMostSwings = 1000;
    const int swings = std::clamp(TruncateToInt(seconds * static_cast<float>(vibrato)), 2, kMostSwings);
    _turningPoints.resize(swings + 1);
    // The first and last points stay zero, so the motion begins and ends at rest. For 0.5 s at 10
    // a second there are 5 swings, and the fades are 1, 0.8, 0.6 and 0.4.
    for (int i = 0; i < swings - 1; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        _turningPoints[i + 1] = swing(i % 2 == 0) * fade;
    }
}

Oscillation Oscillation::Punch(Vec3 punch, float seconds, int vibrato, float elasticity) {
    const Vec3 rebound = -punch * std::clamp(elasticity, 0.0f, 1.0f);
    return {seconds, vibrato, [&](bool isOutward) { return isOutward ? punch : rebound; }};
}

Oscillation Oscillation::Shake(Vec3 strength, float seconds, int vibrato) {
    return {seconds, vibrato, [&](bool isOutward) {
                Vec3 swing = isOutward ? strength : -strength;
                for (int axis = 0; axis < 3; ++axis) swing[axis] *= Random::Range(0.4f, 1.0f);
                return swing;
            }};
}

Vec3 Oscillation::At(float progress) const {
    const std::size_t swings = _turningPoints.size() - 1;
    const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings);
    // At progress 1 the position equals the swing count; the index stops one short and the blend
    // reaches 1.
    const std::size_t index = std::min(static_cast<std::size_t>(position), swings - 1);
    const float blend = Evaluate(Ease::InOutSine, position - static_cast<float>(index));
    return glm::mix(_turningPoints[index], _turningPoints[index + 1], blend);
}

}  // namespace engine::tween
