/*
 * Checks the small visual effects and the tween extensions. Most tests build an inactive object,
 * add and configure components on it, and then activate it, because enabling is what starts these
 * effects. Time or frames are then run and the visible result is read: a state name, a position, a
 * scale, a text or a transparency. Several tests disable and enable the object again to see that
 * an effect starts afresh.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "game/ui/effects/LoadingBgFit.h"
#include "game/ui/effects/PanelRescaler.h"
#include "game/ui/effects/SkeletonRestartWhenEnabled.h"
#include "game/ui/effects/SkeletonSequencePlayer.h"
#include "game/ui/effects/SlashUIEffect.h"
#include "game/ui/effects/TextAnimatorRestarter.h"
#include "game/ui/effects/UIHider.h"
#include "game/ui/effects/UIJiggleUpDown.h"
#include "game/ui/tweens/TweenEventInvoke.h"
#include "game/ui/tweens/TweenRectTransform.h"
#include "game/ui/tweens/TweenSpriteRender.h"
#include "game/ui/tweens/TweenValues.h"
#include "tests/support/Frames.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::RunSeconds;

/// An object that stays asleep until the test has set it up.
SceneObject& Asleep() {
    SceneObject& object = SceneObject::Create("Effect");
    // Components added from here on are not enabled until the test activates the object, so they
    // start with all their fields set.
    object.SetActive(false);
    // The height of 40 is the resting place that the jiggle must return to, and the start of the
    // blend in the last test.
    ui::SetPlace(object, ui::At({0, 40}, {100, 100}));
    return object;
}

// Both clips last one second and move nothing, since the tests only look at which state is
// playing. The names must match those that the sequence player is given.
animation::Animator& AddSkeleton(SceneObject& object) {
    return object.AddComponent<animation::Animator>(
        animation::ClipSet::Parse(R"({"Apear": {"length": 1, "tracks": {}}, "idle": {"length": 1, "tracks": {}}})"));
}

TEST(SkeletonSequencePlayer, EndsAsItsSwitchesSay) {
    struct Case {
        bool loop, loopLast, disable;
        int completions;
        std::string_view stateAfter;
        bool isActiveAfter;
    };
    // The first case sets all three switches and shows that looping the whole sequence overrules
    // the other two: it does not complete. In the second, looping the last clip keeps the object
    // active although disabling is asked for. The last two differ only in whether completion
    // disables the object.
    for (const Case& c : {Case{true, true, true, 0, "Apear", true}, Case{false, true, true, 1, "idle", true},
                          Case{false, false, true, 1, "", false}, Case{false, false, false, 1, "", true}}) {
        SceneObject& object = Asleep();
        const animation::Animator& skeleton = AddSkeleton(object);
        auto& player = object.AddComponent<SkeletonSequencePlayer>();
        player.skeletonAnimationNames = {"Apear", "idle"};
        player.playWhenEnabled = true;
        // At double speed each clip takes 0.5 s and a round takes 1 s. After 2.3 s a looping
        // player is 0.3 s into its third round, which is why it is in the first clip again.
        player.timeScale = 2;
        player.loop = c.loop;
        player.SetLoopLastAnimation(c.loopLast);
        player.SetDisableOnComplete(c.disable);
        int completions = 0;
        player.OnSequenceCompleted.Add(object, [&] { ++completions; });

        object.SetActive(true);
        RunSeconds(2.3);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(skeleton.CurrentState(), c.stateAfter);
        EXPECT_EQ(object.IsActiveSelf(), c.isActiveAfter);
        // The listener holds a reference to this round's counter, so the object goes before the
        // counter does.
        DestroyImmediately(object);
    }
}

TEST(SmallEffects, StartOverWhenEnabledAgainMidway) {
    SceneObject& object = Asleep();
    const animation::Animator& skeleton = AddSkeleton(object);
    object.AddComponent<SkeletonRestartWhenEnabled>();
    const ui::Rect& jiggled = object.AddComponent<UIJiggleUpDown>().Rect();
    auto& slash = object.AddComponent<SlashUIEffect>();
    slash.whiteSlash = ui::AddRect(object, "Shine");
    slash.minDeltaX = -100;
    slash.maxDeltaX = 100;

    object.SetActive(true);
    // Stops in the middle of the first clip, with the jiggle away from its resting height.
    RunSeconds(0.62);
    EXPECT_NE(jiggled.AnchoredPosition().y, 40);
    object.SetActive(false);
    // Disabling restores the height at once. Otherwise the next start would take a displaced
    // position for the resting one.
    EXPECT_EQ(jiggled.AnchoredPosition().y, 40);

    object.SetActive(true);
    EXPECT_EQ(slash.whiteSlash->AnchoredPosition().x, -100);
    // A skeleton that carried on from 0.62 s would now be at 1.52 s, past the one-second first
    // clip. Still being in that clip proves that it started over.
    RunSeconds(0.9);
    EXPECT_EQ(skeleton.CurrentState(), "Apear");
    RunSeconds(3);
    EXPECT_EQ(skeleton.CurrentState(), "idle");
    // The shine waits at its right end after the sweep. Between 3.9 and 4.2 s after enabling it
    // jumps back and begins the next one, so it is in the left half again.
    EXPECT_EQ(slash.whiteSlash->AnchoredPosition().x, 100);
    RunSeconds(0.3);
    EXPECT_LT(slash.whiteSlash->AnchoredPosition().x, 0);
}

TEST(SmallEffects, FitAPanelToItsCanvasAndABackgroundToTallScreensOnly) {
    Screen::SetSize({540, 960});
    const ui::Canvas& canvas = ui::CreateCanvas("Screen");
    // The parent is far smaller than the canvas, so a panel that fitted its parent would be
    // caught. The expected size is in canvas units, twice the screen's pixels.
    const ui::Rect& corner = ui::AddRect(canvas, "Corner", ui::Centered({100, 100}));
    const auto& panel = ui::Add<PanelRescaler>(corner, "Panel");
    RunSeconds(0.1);
    EXPECT_EQ(panel.Rect().Size(), Vec2(1080, 1920));

    // The scale is the height divided by 2450.756 but not below 1: 1920 would give about 0.78 and
    // stays at 1, while twice the reference height gives 2.
    for (const auto& [height, scale] : {std::pair{1920.0f, 1.0f}, {2 * 2450.756f, 2.0f}}) {
        auto& fit = Asleep().AddComponent<LoadingBgFit>();
        fit.sizeRef = ui::AddRect(fit, "Screen", ui::Centered({1080, height}));
        fit.loadingBg = ui::AddRect(fit, "Background");
        fit.Object().SetActive(true);
        EXPECT_EQ(fit.loadingBg->Object().LocalScale(), Vec3(scale));
    }
}

TEST(SmallEffects, ATextGoesBackToItsFirstOrCustomWordsWhenEnabledAgain) {
    for (const auto& [custom, expected] : {std::pair{"", "First"}, {"Custom", "Custom"}}) {
        SceneObject& object = Asleep();
        auto& text = object.AddComponent<ui::Text>();
        // The words present at the first enabling are the ones to return to, unless custom words
        // are set.
        text.SetText("First");
        object.AddComponent<TextAnimatorRestarter>().customText = custom;
        object.SetActive(true);
        text.SetText("Later");
        object.SetActive(false);
        object.SetActive(true);
        EXPECT_EQ(text.Content(), expected);
    }
}

TEST(SmallEffects, EachPressOfUHidesOrShowsALayer) {
    const auto& layer = ui::Add<ui::CanvasGroup>(ui::CreateCanvas("Screen"), "Layer");
    layer.Object().AddComponent<UIHider>();
    for (const float alpha : {0.0f, 1.0f}) {
        // A press and its release together must switch the layer once. If the release counted too,
        // the layer would be back where it began.
        for (const bool isDown : {true, false}) {
            Input::Queue(Input::KeyEvent{"U", isDown});
            testing::RunFrames(2);
        }
        EXPECT_EQ(layer.alpha, alpha);
    }
}

TEST(TweenExtensions, ShareThePlayersTimelineAndSkipMissingTargets) {
    SceneObject& object = Asleep();
    auto& player = object.AddComponent<tween::Player>();
    auto& swap = player.Add<TweenSpriteRender>();
    swap.target = object.AddComponent<ui::Image>();
    swap.target->sprite = ui::Sprite("Before");
    swap.sprite = ui::Sprite("After");
    swap.takesFromAtRunTime = true;
    swap.to = 1;
    auto& event = player.Add<TweenEventInvoke>();
    event.to = 1;
    int raises = 0;
    event.onEvent.Add(object, [&] { ++raises; });
    auto& width = player.Add<TweenPreferWidth>();
    width.target = object.AddComponent<ui::LayoutElement>();
    width.to = 80;
    // These four get no target. They must be passed over without stopping the tweens that share
    // the player.
    player.Add<TweenPreferHeight>();
    player.Add<TweenTextColor>();
    player.Add<TweenSpriteRenderSliceSize>();
    player.Add<TweenRectTransform>();

    object.SetActive(true);
    RunSeconds(0.45);
    // The sprite cannot be blended, so it changes in one go, somewhere between 0.45 and 0.75 s.
    EXPECT_EQ(swap.target->sprite.Name(), "Before");
    RunSeconds(0.3);
    EXPECT_EQ(swap.target->sprite.Name(), "After");
    EXPECT_EQ(raises, 0);
    RunSeconds(1);
    // The event is raised repeatedly, but only in the late part of the timeline. The count depends
    // on how the steps fall, hence the tolerance of one.
    EXPECT_NEAR(raises, 12, 1);
    EXPECT_EQ(width.Current(), 80);

    raises = 0;
    // A preview sets values for a point in time, here 0.875 * 80 = 70, but must not raise the
    // event.
    player.Preview(0.875f);
    EXPECT_EQ(width.Current(), 70);
    EXPECT_EQ(raises, 0);
}

TEST(TweenExtensions, TheTransformBlendOvershootsAlongTheSameWay) {
    TweenRectTransform blend;
    blend.togglePosition = blend.toggleRotation = true;
    blend.target = ui::Rect::Of(Asleep());
    blend.from = ui::Rect::Of(Asleep());
    blend.to = ui::SetPlace(Asleep(), ui::At({100, 40}, {1, 1}));
    blend.to->Object().SetEulerAngles({0, 0, 50});
    blend.to->Object().SetLocalScale(2);

    // A factor of 1.2 goes past the end: x from 0 to 100 gives 120, and the turn from 0 to 50
    // degrees gives 60. Scale is not toggled, so it stays 1 although the end has 2.
    blend.Interpolate(1.2f);
    EXPECT_NEAR(blend.Current().localPosition.x, 120, 0.01);
    EXPECT_NEAR(ToEuler(blend.Current().rotation).z, 60, 0.01);
    EXPECT_EQ(blend.Current().localScale, Vec3(1));
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts::UI
