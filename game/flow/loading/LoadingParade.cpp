/*
 * Plays an endless round: the settlers and the seat pop up, Collect takes the settlers in one by
 * one while the number counts down, and the seat shrinks away after a rest. Each settler is back
 * at its place, at scale 0, before the next round grows it again.
 */
#include "game/flow/loading/LoadingParade.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kSlideSeconds = 0.24f;
constexpr float kHopSeconds = 0.5f;
constexpr float kRestSeconds = 1.2f;
constexpr float kHopHeight = 110;
constexpr float kSinkDepth = 24;
constexpr Vec3 kGulp{0.16f, 0.16f, 0};

}  // namespace

Task LoadingParade::Parade() {
    const Vec3 start = seat->LocalPosition();
    while (true) {
        // With three settlers the text shows 3, then 2, 1 and 0 as each one lands.
        int left = static_cast<int>(settlers.size());
        countText->SetNumber(left);
        seat->SetLocalPosition(start);
        for (const Ref<SceneObject> settler : settlers) tween::Scale(settler, 1, kPopSeconds).Ease(Ease::OutBack);
        seat->SetLocalScale(0);
        co_await tween::Scale(seat, 1, kPopSeconds).Ease(Ease::OutBack);

        for (const Ref<SceneObject> settler : settlers) {
            co_await Collect(settler);
            countText->SetNumber(--left);
        }
        co_await Delay(kRestSeconds);
        co_await tween::Scale(seat, 0, kPopSeconds).Ease(Ease::InBack);
    }
}

Task LoadingParade::Collect(Ref<SceneObject> settler) {
    const Vec3 stand = settler->LocalPosition();
    tween::LocalMoveX(seat, stand.x, kSlideSeconds).Ease(Ease::InOutSine);
    tween::LocalJump(settler, stand - kUp * kSinkDepth, kHopHeight, 1, kHopSeconds);
    // The shrinking waits 0.25 seconds and takes 0.25, so awaiting it also covers the 0.5 seconds
    // of the hop.
    co_await tween::Scale(settler, 0, kHopSeconds / 2).Delay(kHopSeconds / 2).Ease(Ease::InQuad);
    // Ends what is left of the hop, which could otherwise move the settler again after it is put
    // back.
    tween::Kill(settler);
    settler->SetLocalPosition(stand);
    tween::PunchScale(seat, kGulp, kSlideSeconds);
}

}  // namespace Corvane::Quarrow::Scripts
