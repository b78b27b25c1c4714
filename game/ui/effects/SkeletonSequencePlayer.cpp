/*
 * Steps through a list of animation names on one animator. PlayCurrent subscribes to the
 * animator's completion event, and OnAnimationCompleted moves the index on and plays again,
 * wrapping if loop is set. Otherwise FinishSequence announces the end, then loops the last
 * animation or deactivates the object, as the flags ask.
 */
#include "game/ui/effects/SkeletonSequencePlayer.h"

namespace Corvane::Quarrow::Scripts::UI {

void SkeletonSequencePlayer::Fields(FieldTable& table) {
    table.AddOptional("skeletonAnimation", skeletonAnimation);
    ENGINE_FIELDS(table, skeletonAnimationNames, playWhenEnabled, loop, loopLastAnimation, disableOnComplete, timeScale,
                  fadeTransitionDuration, currentIndex);
}

void SkeletonSequencePlayer::Awake() {
    if (!skeletonAnimation) skeletonAnimation = Object().GetComponent<animation::Animator>();
}

void SkeletonSequencePlayer::OnEnable() {
    if (playWhenEnabled) PlaySequence();
}

void SkeletonSequencePlayer::PlaySequence() {
    if (skeletonAnimationNames.empty()) return;
    currentIndex = 0;
    PlayCurrent(false);
}

void SkeletonSequencePlayer::Stop() {
    if (skeletonAnimation) skeletonAnimation->OnCompleted.RemoveAll(this);
}

void SkeletonSequencePlayer::OnAnimationCompleted() {
    Stop();
    ++currentIndex;
    // With three names the index runs 0, 1, 2, and on reaching 3 it wraps to 0 or finishes.
    if (currentIndex >= std::ssize(skeletonAnimationNames)) {
        if (!loop) return FinishSequence();
        currentIndex = 0;
    }
    PlayCurrent(false);
}

void SkeletonSequencePlayer::FinishSequence() {
    // Listeners run before the flags and the list are read, so they can still change how this
    // sequence ends.
    OnSequenceCompleted.Raise();
    if (loopLastAnimation && !skeletonAnimationNames.empty()) {
        currentIndex = static_cast<int>(skeletonAnimationNames.size()) - 1;
        PlayCurrent(true);
    } else if (disableOnComplete) {
        Object().SetActive(false);
    }
}

void SkeletonSequencePlayer::PlayCurrent(bool loops) {
    const std::string& name = skeletonAnimationNames.at(currentIndex);
    if (name.empty() || !skeletonAnimation) return;
    // Unsubscribing first keeps a restart in mid-animation from adding a second subscription,
    // which would skip names.
    Stop();
    // A looping animation gets no subscription, so its repeats cannot finish the sequence again.
    if (!loops) skeletonAnimation->OnCompleted.Add(this, &SkeletonSequencePlayer::OnAnimationCompleted);
    // With nothing on screen yet there is nothing to fade from.
    const float fadeSeconds = skeletonAnimation->CurrentState().empty() ? 0 : fadeTransitionDuration;
    skeletonAnimation->CrossFade(name, fadeSeconds, {.loops = loops, .speed = timeScale});
}

}  // namespace Corvane::Quarrow::Scripts::UI
