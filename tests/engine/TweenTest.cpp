/*
 * Plays tweens on one object over simulated time and compares its pose and the order of callbacks
 * with hand-worked values. The fixture holds the object and a trace to which the callbacks from
 * Note append. Tweens are started first and move only as RunSeconds passes time, so values can be
 * checked at exact moments on the way. Ends are compared without tolerance where a tween must land
 * exactly.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"

namespace engine::tween {
namespace {

using namespace testing;

class Tweens : public Test {
protected:
    Ref<SceneObject> object = SceneObject::Create("object");
    std::string trace;

    float X() const { return object->LocalPosition().x; }
    std::function<void()> Note(const char* text) {
        // Captures the fixture, so the callback must not run after the test has ended.
        return [this, text] { trace += text; };
    }
};

TEST(Eases, MatchTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // Curves such as OutBack and OutElastic pass 1 before they settle. The three OutBounce points
    // lie on different arcs; the first is 7.5625 * 0.2 * 0.2 = 0.3025.
    for (auto [ease, t, value] : {Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InOutCubic, 0.25f, 0.0625f},
                                  Case{Ease::InExpo, 0.5f, 0.03125f}, Case{Ease::OutBack, 0.5f, 1.0877f},
                                  Case{Ease::OutElastic, 0.15f, 1.3536f}, Case{Ease::OutBounce, 0.2f, 0.3025f},
                                  Case{Ease::OutBounce, 0.5f, 0.7656f}, Case{Ease::OutBounce, 0.95f, 0.9845f}}) {
        EXPECT_NEAR(Evaluate(ease, t), value, 1e-3f) << "ease " << static_cast<int>(ease) << " at " << t;
    }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndShareAnObjectByAxis) {
    LocalMoveX(object, 10, 1).Delay(0.5f).OnComplete(Note("done"));
    LocalMoveY(object, 3, 1);
    RunSeconds(0.25);
    // Moves the object during the delay, so the tween has to start from 2 and not from 0. Half way
    // through, the default ease is at 0.75, which gives 2 + 8 * 0.75 = 8, while the y tween has
    // finished at 3.
    object->SetLocalPosition({2, 0, 0});

    RunSeconds(0.75);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vec3(8, 3, 0)));
    RunSeconds(0.5);
    EXPECT_EQ(X(), 10);
    // Time runs on past the end to show that completion is not reported again.
    RunSeconds(1);
    EXPECT_EQ(trace, "done");
}

TEST_F(Tweens, OnlyUnscaledOnesPlayWhileTimeStandsStill) {
    Time::SetScale(0);
    LocalMoveX(object, 1, 0.1f).OnComplete(Note("scaled"));
    LocalMoveY(object, 1, 0.1f).Unscaled().OnComplete(Note("unscaled"));
    RunSeconds(1);
    EXPECT_EQ(trace, "unscaled");
}

TEST_F(Tweens, ALoopingSequenceRepeatsItsStepsAndCallbacks) {
    // One pass lasts 3 seconds: a move with the scaling beside it, a pause and a second move. At
    // double speed that is 1.5 seconds, so two passes fill the twelve steps of 0.25 below.
    Sequence(object)
        .Append(LocalMoveX(object, 4, 1).Ease(Ease::Linear))
        .Join(Scale(object, 3, 0.5f).OnComplete(Note("joined ")))
        .AppendInterval(1)
        .Append(LocalMoveX(object, 8, 1).Ease(Ease::Linear))
        .AppendCallback(Note("end "))
        .Loops(2)
        .TimeScale(2)
        .OnComplete(Note("complete"));

    // The sixth step ends the first pass exactly, and x is already back at 0 for the second. The
    // last one ends on 8, as no further pass follows.
    for (const float x : {2, 4, 4, 4, 6, 0, 2, 4, 4, 4, 6, 8}) {
        RunSeconds(0.25);
        EXPECT_NEAR(X(), x, 1e-3f);
    }
    EXPECT_EQ(trace, "joined end joined end complete");
}

TEST_F(Tweens, AYoyoComesBack) {
    const Tween yoyo = LocalMoveX(object, 4, 1).Ease(Ease::Linear).Loops(kForever, Loop::Yoyo);
    // The fourth leg runs back from 4 to 0 and is three quarters done, which leaves 1.
    RunSeconds(3.75);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_TRUE(yoyo.IsPlaying());
}

TEST_F(Tweens, EndSilentlyWhenKilledOrOrphaned) {
    Lifetime lifetime;
    // Destroying the object comes last, since the other ways need it for their own tween. Renewing
    // the lifetime ends what is bound to it but leaves it usable for the next round.
    const std::function<void(const Tween&)> ways[] = {
        [](const Tween& tween) { tween.Kill(); }, [&](const Tween&) { Kill(object); },
        [](const Tween&) { KillById("slide"); },  [&](const Tween&) { lifetime.Renew(); },
        [&](const Tween&) { Destroy(object); },
    };
    for (const auto& end : ways) {
        const Tween tween = LocalMoveX(object, 100, 1).Id("slide").BindTo(lifetime).OnComplete(Note("completed"));
        RunSeconds(0.1);
        end(tween);
        // Runs well past the planned end, so a tween that was still alive would complete and leave
        // its mark in the trace.
        RunSeconds(2);
        EXPECT_FALSE(tween.IsPlaying());
    }
    EXPECT_EQ(trace, "");
}

TEST_F(Tweens, AFaultyCallbackStaysLocal) {
    // Both tweens end at the same moment, and the one that throws was started first.
    LocalMoveX(object, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    LocalMoveY(object, 1, 0.1f).OnComplete(Note("next"));
    RunSeconds(1);
    EXPECT_EQ(trace, "next");
    EXPECT_EQ(LogWatch::Take("boom"), 1);
}

TEST_F(Tweens, JumpsPunchesShakesAndSpinsPassTheirPeakAndLandExactly) {
    LocalJump(object, {4, 0, 0}, 2, 1, 1);
    PunchScale(object, Vec3(0.5f), 1, 1);
    // Half of a literal 360 points the object's up downwards; taken as a plain target, 360 would
    // equal the start and nothing would turn.
    LocalRotate(object, {0, 0, 360}, 1, Turn::Literal).Ease(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vec3(2, 2, 0)));
    EXPECT_THAT(object->LocalScale(), IsNear(Vec3(1.5f)));
    EXPECT_THAT(object->Up(), IsNear(-kUp));
    RunSeconds(0.5);

    ShakePosition(object, kRight, 1);
    RunSeconds(0.1);
    // The shake swings out from 4 along x and must later return to exactly that value.
    EXPECT_GT(X(), 4.3f);
    RunSeconds(1);
    EXPECT_EQ(object->LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

Task SlideThenNote(Ref<SceneObject> object, std::string* trace) {
    // Resumes when the tween completes, at 0.5 seconds, between the two checks at 0.4 and 0.6.
    co_await LocalMoveX(object, 1, 0.5f);
    *trace = "arrived";
}

TEST_F(Tweens, CanBeAwaited) {
    SlideThenNote(object, &trace);
    RunSeconds(0.4);
    EXPECT_EQ(trace, "");
    RunSeconds(0.2);
    EXPECT_EQ(trace, "arrived");
}

}  // namespace
}  // namespace engine::tween
