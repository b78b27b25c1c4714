/*
 * Animates one tab's icon and label. A click only tells the group, which answers by calling
 * `SetActive` on its tabs, so the look changes there and not in the click itself.
 */
#include "game/ui/tabs/TabButton.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/Tweens.h"
#include "game/ui/tabs/TabGroup.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

constexpr float kIdleLoopDelay = 0.8f;
constexpr float kIconMoveSeconds = 0.3f;
constexpr std::string_view kRise = "/idle_01";
constexpr std::string_view kIdleLoop = "/idle_01_loop";
constexpr std::string_view kSink = "/idle_01_Back";

}  // namespace

void TabButton::Awake() {
    // The resting height, read once before any move. Later heights are measured from it, so
    // interrupted moves do not add up.
    _iconAnchorPosY = ui::Rect::Of(iconSkeletonGraphic->Object()).AnchoredPosition().y;
    _tabGroup = Object().GetComponentInParent<TabGroup>();
}

void TabButton::OnEnable() {
    // An animator forgets its state while the bar is switched off.
    if (_isActive) PlayIcon(kIdleLoop, true);
}

void TabButton::OnClick() {
    _tabGroup->OnTabSelected(this);
}

void TabButton::SetActive(bool isActive) {
    // A loop still waiting from an earlier choice would otherwise start on an icon that has
    // already sunk.
    _idleLoop.Cancel();
    if (isActive) {
        PlayIcon(kRise, false);
        _idleLoop = After(this, kIdleLoopDelay, [this] { PlayIcon(kIdleLoop, true); });
    } else if (_isActive) {
        // Only the tab that was chosen until now sinks. The others are down already and would
        // replay the animation for nothing.
        PlayIcon(kSink, false);
    }
    _isActive = isActive;

    const float height = _iconAnchorPosY + (isActive ? anchorOffsetWhenActive : 0);
    _iconMove.Kill();
    _iconMove = tween::AnchoredMoveY(ui::Rect::Of(iconSkeletonGraphic->Object()), height, kIconMoveSeconds);
    tabText->color = isActive ? activeTextColor : inactiveTextColor;
}

void TabButton::PlayIcon(std::string_view suffix, bool loops) {
    // The skin name is the prefix: "shop" with the rise suffix plays "shop/idle_01".
    iconSkeletonGraphic->CrossFade(skinName + std::string(suffix), 0, {.loops = loops});
}

}  // namespace Corvane::Quarrow::Scripts::UI
