/*
 * Counts frames against real time and writes their rounded average whenever an interval has
 * passed.
 */
#include "framework/utils/FPSCounter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Norviks::Runtime::Utils {

void FPSCounter::Fields(FieldTable& table) {
    table.AddOptional("fpsText", fpsText);
    ENGINE_FIELDS(table, updateInterval);
}

void FPSCounter::Awake() {
    if (!fpsText) fpsText = Object().GetComponent<ui::Text>();
    if (fpsText) return;
    Log::Error("The text component of {} was not found or assigned.", Describe());
    SetEnabled(false);
}

void FPSCounter::Update() {
    _accumulatedTime += Time::RealDelta();
    _timeSinceLastUpdate += Time::RealDelta();
    ++_frameCount;
    if (_timeSinceLastUpdate < updateInterval) return;

    // 30 frames in 0.5 seconds show as 60. The test avoids a division by zero when no time has
    // passed.
    fpsText->SetNumber(_accumulatedTime > 0 ? RoundToInt(static_cast<float>(_frameCount) / _accumulatedTime) : 0);
    _accumulatedTime = 0;
    _frameCount = 0;
    // Carries the overshoot into the next interval: 0.52 leaves 0.02.
    _timeSinceLastUpdate -= updateInterval;
}

}  // namespace Norviks::Runtime::Utils
