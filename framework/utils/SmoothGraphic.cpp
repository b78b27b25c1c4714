/*
 * Moves an object toward its target by one step a frame. The position reached is remembered rather
 * than read back, because a target that is the parent carries the object along when it moves.
 * Update and LateUpdate test opposite settings, so only one of them takes the smoothed step.
 */
#include "framework/utils/SmoothGraphic.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Norviks {
namespace {

constexpr float kShortestSmoothTime = 1e-4f;

/// One step of a critically damped spring, solved exactly.
Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float seconds) {
    // The floor prevents a division by zero. A smooth time of 0.02 gives a rate of 100 a second.
    const float rate = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-rate * seconds);
    const Vec3 offset = current - goal;
    const Vec3 drift = (velocity + offset * rate) * seconds;
    velocity = (velocity - drift * rate) * decay;
    return goal + (offset + drift) * decay;
}

}  // namespace

void SmoothGraphic::Fields(FieldTable& table) {
    table.AddOptional("target", target);
    ENGINE_FIELDS(table, lerpSpeed, smoothDampTime, extrapolatePosition, updateType, smoothType, enableSmooth);
}

void SmoothGraphic::Awake() {
    if (!target) target = Object().Parent();
    _currentPosition = Object().Position();
    _localPositionOffset = Object().LocalPosition();
}

void SmoothGraphic::Update() {
    if (!enableSmooth) {
        MoveTo(target->Position());
        // Clears the speed so that damping starts from rest when smoothing is turned on again.
        _refVelocity = {};
    } else if (updateType == UpdateType::Update) {
        Smooth();
    }
}

void SmoothGraphic::LateUpdate() {
    if (enableSmooth && updateType != UpdateType::Update) Smooth();
}

void SmoothGraphic::Smooth() {
    const Vec3 place = target->Position() + WorldOffset();
    // With the object at 8 and its place at 10, extrapolation aims at 12.
    MoveTo(StepToward(extrapolatePosition ? place + (place - _currentPosition) : place));
}

Vec3 SmoothGraphic::StepToward(Vec3 goal) {
    switch (smoothType) {
        case SmoothType::Lerp:
            // The clamp stops a long frame from overshooting: at speed 20, a frame of 0.05 seconds
            // or more lands on the goal.
            return glm::mix(_currentPosition, goal, std::clamp(Time::Delta() * lerpSpeed, 0.0f, 1.0f));
        case SmoothType::SmoothDamp:
            return SmoothDamp(_currentPosition, goal, _refVelocity, smoothDampTime, Time::Delta());
    }
    return {};
}

void SmoothGraphic::MoveTo(Vec3 position) {
    _currentPosition = position;
    Object().SetPosition(position);
}

}  // namespace Norviks
