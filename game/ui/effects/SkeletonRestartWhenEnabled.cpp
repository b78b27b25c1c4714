/*
 * Plays the named animation once without a fade, then switches to the looping idle.
 */
#include "game/ui/effects/SkeletonRestartWhenEnabled.h"

#include "engine/tasks/Waits.h"

namespace Corvane::Quarrow::Scripts::UI {

void SkeletonRestartWhenEnabled::OnEnable() {
    const Ref<animation::Animator> skeleton = Object().GetComponent<animation::Animator>();
    if (!skeleton || animationName.empty()) return;
    skeleton->CrossFade(animationName, 0, {.loops = false});
    // The wait is timed by the animation's length, not by a completion event, so PlayIdle looks
    // the animator up again.
    StartRoutine(After(this, skeleton->LengthOf(animationName), [this] { PlayIdle(); }));
}

void SkeletonRestartWhenEnabled::PlayIdle() {
    if (const auto skeleton = Object().GetComponent<animation::Animator>())
        skeleton->CrossFade("idle", 0, {.loops = true});
}

}  // namespace Corvane::Quarrow::Scripts::UI
