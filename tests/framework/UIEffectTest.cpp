/*
 * Runs show and close animations on one panel and checks its alpha, position, active state and
 * callbacks partway and at the end. The fixture keeps the panel inactive so that a test can set an
 * effect's fields first; activating the object then starts the show. The waits are chosen to fall
 * clearly before or after a phase ends, so changing a default duration can break them.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/effects/UIAppearFromSide.h"
#include "framework/ui/effects/UIDropDown.h"
#include "framework/ui/effects/UIFadeUp.h"
#include "framework/ui/effects/UIHidableToEdge.h"
#include "framework/ui/effects/UIPanelEffect.h"
#include "framework/ui/effects/UIZoom.h"
#include "tests/support/Frames.h"

namespace Norviks::Runtime::UI {
namespace {

using testing::RunSeconds;

class UIEffects : public testing::Test {
protected:
    UIEffects() { object.SetActive(false); }

    template <class Effect>
    Effect& Add() {
        return object.AddComponent<Effect>();
    }

    // These members build on one another, so their order matters: the rectangle first, then its
    // object, then the group on it. The constructor body switches the object off after all three
    // exist.
    ui::Rect& rect = ui::AddRect(ui::CreateCanvas("Screen"), "Panel", ui::At({10, 20}, {100, 100}));
    SceneObject& object = rect.Object();
    ui::CanvasGroup& group = object.AddComponent<ui::CanvasGroup>();
};

TEST_F(UIEffects, APanelSwallowsTapsWhileClosingCallsBackOnceAndShowsAgainFromTheStart) {
    auto& effect = Add<UIPanelEffect>();
    effect.panel = ui::AddRect(rect, "Inner");
    object.SetActive(true);
    RunSeconds(0.1);

    int callsWhileActive = 0;
    // Adds 1 if the object is still active and 100 if not, so a total of 1 proves a single call
    // made before deactivation.
    effect.Close([&] { callsWhileActive += object.IsActiveSelf() ? 1 : 100; });
    // The show began 0.1 s before the close and would reach its end within this wait.
    RunSeconds(0.35);
    EXPECT_FALSE(group.interactable) << "the end of the show must not unlock it";
    RunSeconds(0.1);
    EXPECT_EQ(callsWhileActive, 1);
    EXPECT_FALSE(object.IsActiveSelf());

    object.SetActive(true);
    // Reopening must undo the lock left by the close and begin again from transparent and 0.8
    // scale.
    EXPECT_TRUE(group.interactable);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(effect.panel->Object().LocalScale(), Vec3(0.8f));
}

TEST_F(UIEffects, AShowCancelsTheCloseOfAZoomButNotOfAFade) {
    // The zoom has to go first: its close is cancelled and leaves the object active, while the
    // fade's close runs on and deactivates it.
    for (UIEffect* effect : std::initializer_list<UIEffect*>{&Add<UIZoom>(), &Add<UIFadeUp>()}) {
        effect->autoPlay = false;
        object.SetActive(true);
        effect->Close();
        RunSeconds(0.1);
        effect->ShowEffect();
        RunSeconds(1);
        EXPECT_EQ(object.IsActiveSelf(), dynamic_cast<UIZoom*>(effect) != nullptr);
    }
}

TEST_F(UIEffects, ABarFadesNextToItsHiddenPositionAndHidesWithItsContainer) {
    auto& bar = Add<UIHidableToEdge>();
    bar.hiddenPosition = {0, 300};
    bar.duration = 1;
    bar.useFade = true;
    object.SetActive(true);
    RunSeconds(0.55);
    // After 0.55 of 1 s the bar is still moving but already opaque, so the fade belongs to the
    // half of the path next to the hidden position.
    EXPECT_EQ(group.alpha, 1);
    RunSeconds(0.5);

    auto& container = SceneObject::Create("Container").AddComponent<UIEffect>();
    container.childEffects = {bar};
    // The container has no animation of its own and goes inactive at once, passing the close on to
    // the bar.
    container.Close();
    EXPECT_FALSE(container.Object().IsActiveSelf());
    RunSeconds(0.45);
    // Closing mirrors the show: at 0.45 s the bar is still in the half near its home and hasn't
    // begun to fade.
    EXPECT_EQ(group.alpha, 1);
    RunSeconds(0.6);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(rect.AnchoredPosition(), bar.hiddenPosition);
    // Unlike the panel, a hidden bar stays active.
    EXPECT_TRUE(object.IsActiveSelf());
}

TEST_F(UIEffects, ASideEntryFindsItsHomeAgainAndRunsOnRealTimeWhileADropDownWaits) {
    Time::SetScale(0);
    auto& side = Add<UIAppearFromSide>();
    auto& drop = ui::Add<UIDropDown>(rect, "Drop");
    drop.deltaTimeIndependent = side.deltaTimeIndependent = true;
    object.SetActive(true);
    RunSeconds(0.2);
    // Restarting 0.2 s into the entry must not take the current position for the home; the panel
    // still has to end at (10, 20).
    side.ShowEffect();
    RunSeconds(0.6);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(10, 20));
    // The drop-down has the real-time flag too, yet it stays at its raised start while game time
    // stands still.
    EXPECT_EQ(drop.Rect().AnchoredPosition(), Vec2(0, 150));

    side.Close();
    RunSeconds(0.6);
    EXPECT_FALSE(object.IsActiveSelf());
    // Closing moves the panel out, but its home position is back once it is inactive.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(10, 20));
}

}  // namespace
}  // namespace Norviks::Runtime::UI
