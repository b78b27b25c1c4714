/*
 * Tries each small widget on a 400 by 100 rectangle in a fresh canvas, mostly at its default
 * settings. Components act as soon as they are added, so anything they must pick up, such as a
 * starting scale, is set beforehand. Time advances in frames of 1/60 s, and expected values follow
 * from the widget's size and the simulated time.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/widgets/Jiggle.h"
#include "framework/ui/widgets/MoveUIBackground.h"
#include "framework/ui/widgets/MultiTapBtn.h"
#include "framework/ui/widgets/ProgressBarSlicedImage.h"
#include "framework/ui/widgets/ScrollToCenter.h"
#include "framework/ui/widgets/ToggleButton.h"
#include "framework/utils/FPSCounter.h"
#include "framework/utils/SmoothGraphic.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"
#include "tests/support/Pointer.h"

namespace Norviks::Runtime::UI {
namespace {

using namespace testing;

class UIWidgets : public Test {
protected:
    ui::Rect& rect = ui::AddRect(ui::CreateCanvas("Screen"), "Widget", ui::Centered({400, 100}));
    SceneObject& object = rect.Object();
};

TEST_F(UIWidgets, AJiggleLoopsAroundItsStartingScaleAndRestoresIt) {
    object.SetLocalScale(2);
    auto& jiggle = object.AddComponent<Jiggle>();
    RunSeconds(0.75);
    // The swing is relative to the starting scale: 2.4 is 1.2 times 2.
    EXPECT_NEAR(object.LocalScale().x, 2.4f, 0.01f);

    jiggle.SetEnabled(false);
    // Changing the parameters while the component is disabled must not start the motion again, so
    // the scale stays at exactly 2.
    jiggle.SetJiggleParameters(1, 1);
    RunSeconds(0.2);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(UIWidgets, AMultiTapNeedsAllItsTapsWithoutASecondsGap) {
    object.AddComponent<ui::Button>();
    int fired = 0;
    object.AddComponent<MultiTapBtn>().onMultiTap.Add(object, [&] { ++fired; });
    const auto tap = [](int count) {
        for (int i = 0; i < count; ++i) {
            Pointer::Tap({0, 0});
            RunSeconds(0.8);
        }
    };

    tap(9);
    // Each tap is already followed by 0.8 s, so this makes a gap of 1.1 s and the nine taps so far
    // are forgotten. Without that, the next nine would complete a series.
    RunSeconds(0.3);
    tap(9);
    EXPECT_EQ(fired, 0);
    // These follow the last nine after just 0.8 s and continue their count. The nineteen close
    // taps fire once, not twice.
    tap(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(UIWidgets, ABarPullsInItsFillAndSwitchesItselfOffWithoutOne) {
    auto& bar = object.AddComponent<ProgressBarSlicedImage>();
    // The component is added before it has a fill, so it logs that and disables itself.
    // UpdateProgress still works once a fill is set.
    EXPECT_EQ(LogWatch::Take("fill rectangle"), 1);
    EXPECT_FALSE(bar.IsEnabled());

    bar.fillRect = ui::AddRect(rect, "Fill");
    bar.UpdateProgress(0.25f);
    // A quarter of 400 is 100, so the right edge is pulled in by 300. Progress above 1 is clamped
    // to the full width.
    EXPECT_EQ(bar.fillRect->OffsetMax().x, -300);
    bar.UpdateProgress(1.5f);
    EXPECT_EQ(bar.fillRect->Width(), 400);
}

TEST_F(UIWidgets, CentringStopsAtTheContentsEnds) {
    auto& view = object.AddComponent<ui::ScrollView>();
    view.horizontal = true;
    view.content = ui::AddRect(rect, "Content", {.anchors = {}, .pivot = {}, .size = {1000, 100}});
    auto& centring = object.AddComponent<ScrollToCenter>();
    centring.scrollRect = view;

    // Centring an item means a content x of 200 - itemX, held between 400 - 1000 = -600 and 0. So
    // 500 gives -300, 950 would give -750 and stops at -600, and 50 would give 150 and stops at 0.
    for (const auto& [itemX, contentX] : {std::pair{500, -300}, {950, -600}, {50, 0}}) {
        centring.CenterOn(ui::AddRect(view.content, "Item", ui::At(ui::Anchor::kLeft, {itemX, 0}, {10, 10})));
        EXPECT_EQ(view.content->AnchoredPosition(), Vec2(contentX, 0));
    }
}

TEST_F(UIWidgets, AToggleReportsOnlyChangesThatAskForIt) {
    auto& toggle = object.AddComponent<ToggleButton>();
    toggle.icon = object.AddComponent<ui::Image>();
    toggle.iconOn = ui::Sprite("On");
    std::vector<bool> heard;
    toggle.OnValueChanged.Add(object, [&](bool isOn) { heard.push_back(isOn); });

    // This call changes the state silently. The next one asks for a report but changes nothing, so
    // the click back to off is the first thing heard.
    toggle.SetState(true, false);
    toggle.SetState(true);
    EXPECT_EQ(toggle.icon->sprite, toggle.iconOn);
    toggle.OnClick();
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(UIWidgets, AFastBackgroundKeepsFindingNewTargetsOnItsAxis) {
    auto& drift = object.AddComponent<MoveUIBackground>();
    drift.background = rect;
    // At 60 frames a second this is about 100 units per frame, fast enough to reach or pass a
    // target in a few frames. Over 50 different heights show that it neither sticks at one nor
    // flips between two.
    drift.moveSpeed = 6000;
    drift.yAxisOnly = true;
    std::set<float> heights;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1);
        ASSERT_EQ(rect.AnchoredPosition().x, 0);
        heights.insert(rect.AnchoredPosition().y);
    }
    EXPECT_GT(heights.size(), 50u);
}

TEST_F(UIWidgets, AFollowerLagsAtItsOffsetOnlyWhileSmoothing) {
    for (const auto type : {SmoothGraphic::SmoothType::Lerp, SmoothGraphic::SmoothType::SmoothDamp}) {
        SceneObject& leader = SceneObject::Create("Leader");
        SceneObject& follower = leader.AddChild("Follower");
        follower.SetLocalPosition({0, 1, 0});
        auto& smooth = follower.AddComponent<SmoothGraphic>();
        smooth.smoothType = type;
        smooth.enableSmooth = true;

        leader.SetPosition({9, 0, 0});
        RunFrames(1);
        // As a child the follower would jump the full 9 with its leader. Smoothing works on the
        // world position, so after one frame it has covered only part of the way.
        EXPECT_THAT(follower.Position().x, AllOf(Gt(2), Lt(6)));
        RunSeconds(1);
        EXPECT_THAT(follower.Position(), IsNear(Vec3(9, 1, 0)));

        smooth.enableSmooth = false;
        RunFrames(1);
        // Without smoothing the follower sits exactly on its leader, and the offset of 1 is
        // dropped.
        EXPECT_EQ(follower.Position(), leader.Position());
    }
}

TEST_F(UIWidgets, TheFrameRateShowsAfterItsFirstInterval) {
    const auto& text = object.AddComponent<ui::Text>();
    object.AddComponent<Utils::FPSCounter>();
    RunSeconds(0.4);
    // The placeholder stays until the first measurement, which falls between 0.4 and 0.6 s.
    EXPECT_EQ(text.Content(), "FPS");
    RunSeconds(0.2);
    EXPECT_EQ(text.Content(), "60");
}

}  // namespace
}  // namespace Norviks::Runtime::UI
