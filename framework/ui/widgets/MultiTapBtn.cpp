/*
 * Counts taps on a button and calls OnMultiTap at the wanted number, while a restartable
 * one-second wait clears the count.
 */
#include "framework/ui/widgets/MultiTapBtn.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/controls/Button.h"

namespace Norviks::Runtime::UI {

void MultiTapBtn::Awake() {
    Object().GetComponent<ui::Button>()->onClick.Add(this, &MultiTapBtn::OnTap);
}

void MultiTapBtn::OnTap() {
    // Ends the wait begun by the previous tap, which could otherwise clear the count mid-series.
    StopAllRoutines();
    if (++_currentTapCount < tapCount) {
        StartRoutine(ResetAfterAPause());
        return;
    }
    _currentTapCount = 0;
    OnMultiTap();
}

Task MultiTapBtn::ResetAfterAPause() {
    co_await Delay(1s);
    _currentTapCount = 0;
}

}  // namespace Norviks::Runtime::UI
