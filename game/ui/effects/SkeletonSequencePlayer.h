#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Plays a list of animations one after another.
class SkeletonSequencePlayer final : public Component {
public:
    std::vector<std::string> skeletonAnimationNames;
    /// The animator on this object when it is not wired.
    Ref<animation::Animator> skeletonAnimation;
    bool playWhenEnabled = false;
    /// Starts the list over at its end, which then never completes.
    bool loop = false;
    bool loopLastAnimation = true;
    /// Only without `loopLastAnimation`.
    bool disableOnComplete = false;
    float timeScale = 1;
    float fadeTransitionDuration = 0.25f;
    int currentIndex = 0;
    Event<> OnSequenceCompleted;

    void PlaySequence();
    /// Lets the animation on screen play out, and starts no further one.
    void Stop();
    void SetLoopLastAnimation(bool shouldLoop) { loopLastAnimation = shouldLoop; }
    void SetDisableOnComplete(bool shouldDisable) { disableOnComplete = shouldDisable; }

    void Fields(FieldTable& table) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAnimationCompleted();
    void FinishSequence();
    /// An empty name or a missing animator halts the sequence.
    void PlayCurrent(bool loops);
};

}  // namespace Corvane::Quarrow::Scripts::UI
