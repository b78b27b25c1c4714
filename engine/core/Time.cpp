/*
 * Keeps two clocks that move together in `Advance`: a real one that adds up the frames as given,
 * and a game one that is capped, scaled and can be held. The getters only read the results, so
 * they agree throughout a frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace engine::Time {
namespace {

/// After a stall the game slows down instead of leaping, which also bounds the physics steps of one frame.
constexpr float kLongestGameFrame = 0.25f;

struct FrameClock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool isHeld = false;
    std::int64_t frameCount = 0;
};

PerRun<FrameClock> frameClock;

}  // namespace

double Now() {
    return frameClock->now;
}

float Delta() {
    return frameClock->delta;
}

double RealNow() {
    return frameClock->realNow;
}

float RealDelta() {
    return frameClock->realDelta;
}

std::int64_t FrameCount() {
    return frameClock->frameCount;
}

float Scale() {
    return frameClock->scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so that game time cannot run backwards.
    frameClock->scale = std::max(scale, 0.0f);
}

void SetHeld(bool isHeld) {
    frameClock->isHeld = isHeld;
}

void Advance(float realSeconds) {
    FrameClock& clock = *frameClock;
    ++clock.frameCount;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // The cap comes before the scale: a stall of 1 second at scale 2 advances the game by 0.5.
    // `realDelta` keeps the full second.
    clock.delta = clock.isHeld ? 0 : std::min(realSeconds, kLongestGameFrame) * clock.scale;
    clock.now += clock.delta;
}

}  // namespace engine::Time
