/*
 * Checks how clips pose a small doll over simulated time. Each test gets a fresh hierarchy with
 * the animator at the root and the animated joint two levels down, plays or fades to a state, runs
 * frames and compares the joint with a pose worked out from the clips and its rest pose.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/json/Json.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Frames.h"
#include "tests/support/Matchers.h"

namespace engine::animation {
namespace {

using testing::IsNear;
using testing::RunFrames;
using testing::RunSeconds;

constexpr std::string_view kClips = R"({
    "Idle": {"length": 1, "loop": true, "tracks": {"Head": {"scale": [[0, 1], [0.5, 2], [1, 1]]}}},
    "Raise": {"length": 1, "tracks": {"Head": {"position": [[0, 0, 4, 0]], "_Face": {"steps": [[0, 3]]}}}},
    "Spin": {"length": 0.5, "tracks": {"Head": {"rotation": [[0, 0, 0, 0], [0.5, 0, 360, 0]]}}},
    "Nod": {"length": 0.5, "next": "Idle", "tracks": {}}
})";

class Animating : public testing::Test {
protected:
    Animating() {
        head.SetLocalPosition({1, 0, 0});
        head.SetLocalScale(3);
    }

    SceneObject& root = SceneObject::Create("Doll");
    SceneObject& head = root.AddChild("Body").AddChild("Head");
    render::MeshRenderer& skin = head.AddComponent<render::MeshRenderer>();
    Animator& animator = root.AddComponent<Animator>(ClipSet::Parse(kClips));
};

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve<float> curve{{0, 0}, {1, 1}, {2, 10}, {3, 10}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 1);
    EXPECT_EQ(curve.Evaluate(9), 10);
    // A smooth curve would tend to bulge where the steep climb to 10 turns flat; any fall between
    // neighbouring samples gives that away.
    for (int step = 0; step < 300; ++step) {
        const float time = static_cast<float>(step) / 100;
        ASSERT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f) + 1e-5f) << time;
    }
}

TEST_F(Animating, LoopsFromTheRestPoseAndRebindsToIt) {
    animator.Play("Idle");
    RunSeconds(2.5);
    // After 2.5 seconds the one-second loop is at 0.5, where the key's 2 multiplies the resting
    // scale of 3.
    EXPECT_THAT(head.LocalScale(), IsNear(Vec3(6)));
    animator.Rebind();
    RunSeconds(0.3);
    EXPECT_THAT(head.LocalScale(), IsNear(Vec3(3)));
}

TEST_F(Animating, CrossFadesFromWhereverAnInterruptedFadeWas) {
    animator.CrossFade("Raise", 1);
    RunSeconds(0.5);
    // Halfway between the rest position (1, 0, 0) and the same position moved by the clip's (0, 4,
    // 0).
    EXPECT_THAT(head.LocalPosition(), IsNear(Vec3(1, 2, 0)));
    EXPECT_EQ(skin.overrides.GetFloat("_Face"), 3);

    animator.CrossFade("Idle", 1);
    RunSeconds(0.5);
    // Idle has no position track, so the fade leads from (1, 2, 0) back to rest. Had it started
    // from Raise's full pose, this would be (1, 2, 0).
    EXPECT_THAT(head.LocalPosition(), IsNear(Vec3(1, 1, 0)));
    EXPECT_EQ(skin.overrides.GetFloat("_Face"), 0) << "a stepped value takes no values in between";
}

TEST_F(Animating, DoesNotUnwindAFullTurn) {
    animator.Play("Spin");
    RunSeconds(0.6);
    animator.CrossFade("Idle", 1);
    RunSeconds(0.5);
    // Blending the angle from 360 down to 0 would have the head face backwards at this point.
    EXPECT_THAT(head.Forward(), IsNear(kForward));
}

TEST_F(Animating, ReportsTheEndOnceAndGoesOnToTheNextState) {
    int completions = 0;
    animator.OnCompleted.Add(Owner::None(), [&] { ++completions; });
    // At double speed the half-second clip is over after 0.25 seconds, and asking for an unknown
    // state must not disturb it.
    animator.CrossFade("Nod", 0, {.speed = 2});
    animator.Play("NoSuchState");
    RunSeconds(0.3);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    RunSeconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animating, OutlivesAJoint) {
    animator.Play("Idle");
    RunFrames(2);
    Destroy(head);
    RunFrames(3);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST(ClipSet, RefusesMalformedClips) {
    // In turn: a length of zero, a scale key with two values, and two keys at the same time.
    for (const char* text :
         {R"({"A": {"length": 0, "tracks": {}}})", R"({"A": {"length": 1, "tracks": {"": {"scale": [[0, 1, 2]]}}}})",
          R"({"A": {"length": 1, "tracks": {"": {"scale": [[1, 1], [1, 2]]}}}})"}) {
        EXPECT_THROW(ClipSet::Parse(text), json::Error) << text;
    }
}

}  // namespace
}  // namespace engine::animation
