/*
 * Lets a background wander: it moves at `moveSpeed` towards a random target and picks a new one on
 * arrival. Targets are anchored positions within `moveRange` of zero, not of where the background
 * started.
 */
#include "framework/ui/widgets/MoveUIBackground.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Norviks::Runtime::UI {
namespace {

constexpr float kArrivalDistance = 1;

}  // namespace

void MoveUIBackground::Fields(FieldTable& table) {
    table.AddOptional("background", background);
    ENGINE_FIELDS(table, moveSpeed, moveRange, xAxisOnly, yAxisOnly);
}

void MoveUIBackground::Start() {
    if (!background) return Log::Error("The background rectangle of {} is not assigned.", Describe());
    PickTarget();
}

void MoveUIBackground::Update() {
    // `Start` only reports a missing background; updates may still follow.
    if (!background) return;
    // A step never passes the target, or a fast background would swing around it for ever.
    const Vec3 way(_targetPosition - background->AnchoredPosition(), 0);
    background->SetAnchoredPosition(background->AnchoredPosition() + Vec2(ClampLength(way, moveSpeed * Time::Delta())));
    if (glm::distance(background->AnchoredPosition(), _targetPosition) < kArrivalDistance) PickTarget();
}

void MoveUIBackground::PickTarget() {
    // With neither flag set both axes vary. With both set `xAxisOnly` wins: x varies and y is 0.
    _targetPosition.x = xAxisOnly || !yAxisOnly ? Random::Range(-moveRange, moveRange) : 0;
    _targetPosition.y = xAxisOnly ? 0 : Random::Range(-moveRange, moveRange);
}

}  // namespace Norviks::Runtime::UI
