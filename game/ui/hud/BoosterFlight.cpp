/*
 * Credits boosters through a pending step and flies a picture of them to their button. The flight
 * carries the promised stock until it lands. The flying copy is a child of the button, starts at
 * the icon's place, crouches and jumps, and is destroyed on arrival. Landing also completes the
 * promise, plays the button's celebration and calls back.
 */
#include "game/ui/hud/BoosterFlight.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/data/Saturating.h"
#include "game/data/player/PlayerData.h"
#include "game/flow/Global.h"
#include "game/gameplay/session/ISoundPlayer.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

/// Above the popup that the icon leaves.
constexpr int kSortOrder = 150;
constexpr float kSpeed = 1.2f;
constexpr float kJumpHeight = 1000;
constexpr float kJumpSeconds = 1;

ui::Rect& CopyUnder(const ui::Image& icon, SceneObject& parent) {
    auto& copy = ui::Add<ui::Image>(parent, "FlyingBooster", ui::Centered(icon.Rect().Size()));
    copy.sprite = icon.sprite;
    copy.Object().SetPosition(icon.Object().Position());
    // A canvas of its own lets the copy draw above the popup although it hangs under the button.
    copy.Object().AddComponent<ui::Canvas>(kSortOrder);
    return copy.Rect();
}

/// A step that moves the pivot, and the rectangle by a share of its height to make up for it.
auto Repivot(Ref<ui::Rect> rect, Vec2 pivot, float rise) {
    // Changing the pivot alone would move the picture. Going from the centre to the bottom lifts
    // it by half its height, so a copy 200 high is moved by -100 to stay put.
    return [=] {
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, rect->Height() * rise));
    };
}

tween::Sequence StretchInFlight(SceneObject& copy) {
    // The four parts last 0.3 + 0.2 + 0.3 + 0.2 = 1 second, as long as kJumpSeconds, so stretch
    // and jump end together.
    return tween::Sequence(copy)
        .Append(tween::Scale(copy, {0.9f, 1.2f, 0}, 0.3f).Ease(Ease::OutExpo))
        .Append(tween::Scale(copy, {0.96f, 0.72f, 0}, 0.2f).Ease(Ease::Linear))
        .Append(tween::Scale(copy, {0.54f, 0.72f, 0}, 0.3f))
        .Append(tween::Scale(copy, {0.45f, 0.6f, 0}, 0.2f));
}

/// A wobble, a crouch, and the jump to the parent's origin.
tween::Tween Leap(ui::Rect& rect) {
    SceneObject& copy = rect.Object();
    // The steps take 0.5 + 0.4 + 1 = 1.9 seconds, which kSpeed shortens to about 1.6.
    return tween::Sequence(copy)
        .Append(tween::PunchScale(copy, Vec3(0.5f), 0.5f))
        .AppendCallback(Repivot(rect, ui::Anchor::kBottom, -0.5f))
        .Append(tween::Scale(copy, {1.2f, 0.7f, 0}, 0.4f))
        .AppendCallback(Repivot(rect, ui::Anchor::kTop, 0.9f))
        .Append(tween::LocalJump(copy, {0, rect.Height() / 2, 0}, kJumpHeight, 1, kJumpSeconds))
        .Join(StretchInFlight(copy))
        .TimeScale(kSpeed);
}

}  // namespace

PendingStep PromiseBoosters(const BoosterButton& button, int amount) {
    return Global::Instance()->AddPendingStep(button, [index = button.boosterIndex, amount] {
        AddSaturating(PlayerData::Current().boosterOwned.at(index), amount);
        PlayerData::Current().OnBoosterInfoChanged.Raise();
    });
}

void FlyBoosterToButton(const ui::Image& icon, const Template& spawnEffect, BoosterButton& button, PendingStep stock,
                        std::function<void()> onLanded) {
    ui::Rect& copy = CopyUnder(icon, button.Object());
    Instantiate(spawnEffect, copy.Object());
    Leap(copy).OnComplete([&copy, &button, stock = std::move(stock), onLanded = std::move(onLanded)] {
        PlaySound("booster_click", button.Object().Position());
        // Completing raises the stock change, which redraws the button, before UnlockAnimation
        // swaps the count box for the free title.
        stock.Complete();
        tween::ShakeScale(button.Object(), Vec3(0.2f), 0.2f);
        button.UnlockAnimation();
        Destroy(copy.Object());
        onLanded();
    });
}

}  // namespace Corvane::Quarrow::Scripts::UI
