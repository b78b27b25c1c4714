#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

/// A ball that keeps half its speed at each of three bounces, played backwards.
float InBounce(float t) {
    constexpr float kTotalTime = 2.75f;  // in units of the first fall
    float time = (1 - t) * kTotalTime + 1;
    float halfArc = 1;
    while (time > 2 * halfArc && halfArc > 0.125f) {
        time -= 2 * halfArc;
        halfArc /= 2;
    }
    return time * (2 * halfArc - time);
}

/// The "in" curve of each family, in the order of `Ease`; the other two are mirrored from it.
constexpr std::array<float (*)(float), 10> kInCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InElastic,
    InBack,
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - 1;
    const auto in = kInCurves.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
