/*
 * Runs small visual components and the effects manager on a test board, lets frames or seconds
 * pass, and looks at the scene objects that result. Most expectations are about time: the run
 * lengths add up within a test, so changing one shifts the later checks. A Ref that turns false is
 * the sign that its object was destroyed, which is how the tests see that effects clean up after
 * themselves.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/data/Database.h"
#include "game/gameplay/effects/BackgroundSkin.h"
#include "game/gameplay/effects/ClockSnowFlakeAnimation.h"
#include "game/gameplay/effects/FlatVisual.h"
#include "game/gameplay/effects/Hand3DTutorial.h"
#include "game/gameplay/effects/HoleInfoCanvas.h"
#include "game/gameplay/effects/ParticleHoming.h"
#include "game/gameplay/effects/ReleaseOnDisable.h"
#include "game/gameplay/effects/Rotate.h"
#include "game/gameplay/effects/SpawnObjectParticle.h"
#include "game/gameplay/effects/UVscroll.h"
#include "game/gameplay/effects/VFXManager.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using render::ParticleSystem;
using testing::IsNear;
using testing::IsWithin;
using testing::RunFrames;
using testing::RunSeconds;

class BoardEffects : public testing::Test, protected testing::TestBoard {
protected:
    VFXManager& effects = *VFXManager::Instance();
    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(BoardEffects, ParticlesAreTintedOnlyOnRequestAndClearedAway) {
    const auto colorsOf = [&](int child) {
        std::vector<Color> colors;
        // Particles().front() needs a live particle in the system, so this may be called only
        // after a few frames have run.
        for (const auto system : object.Child(child).GetComponentsInChildren<ParticleSystem>()) {
            colors.push_back(system->Particles().front().color);
        }
        return colors;
    };
    // The tint's alpha of 0.2 is not taken over, since the particles come out with alpha 1. In the
    // next call kClear asks for no tint, and the particles stay white.
    effects.PlayParticleAtPoint(effects.seatDisappearVFX, {}, Vec3(1), kNoRotation, {1, 0, 0, 0.2f}, object);
    effects.PlayParticleAtPoint(effects.seatDisappearVFX, {}, Vec3(1), kNoRotation, kClear, object);
    const Ref<SceneObject> wand = effects.SpawnVFXAtPoint(effects.magicWandPrefab, {}, Vec3(2), kNoRotation, 3);
    RunFrames(2);
    EXPECT_THAT(colorsOf(0), testing::Each(Color{1, 0, 0, 1}));
    EXPECT_EQ(colorsOf(1).front(), kWhite);

    // The wand was given 3 seconds and is gone, while the two seat effects last longer and are
    // cleared by about 10 seconds.
    RunSeconds(3);
    EXPECT_FALSE(wand);
    EXPECT_EQ(object.ChildCount(), 2);
    RunSeconds(7.2);
    EXPECT_EQ(object.ChildCount(), 0);
}

TEST_F(BoardEffects, ParticlesBecomePooledCopiesOfTheirSeat) {
    Load("| A . b\nA blue");
    // The outcome must be the same whether or not the copy carries its own ReleaseOnDisable. The
    // two templates have different names, so they use separate pools.
    for (const bool releasesItself : {false, true}) {
        const Template copy(releasesItself ? "SelfReleasing" : "Plain", [&](SceneObject& root) {
            Template("SeatSingle").Build(root);
            if (releasesItself) root.AddComponent<ReleaseOnDisable>();
        });
        const Template shower("Shower", [&](SceneObject& root) {
            root.AddComponent<ParticleSystem>(
                ParticleSystem::Settings{.burst = 5, .lifetime = {0.5f}, .size = {0.25f}});
            auto& spawner = root.AddComponent<SpawnObjectParticle>();
            spawner.prefab = copy;
            // The burst of 5 is larger than this limit, so 3 copies fly and two particles go
            // without one.
            spawner.maxInstances = 3;
        });
        // The second round must reuse the copies of the first: the pool still has 3 children
        // afterwards, not 6.
        for (int round = 0; round < 2; ++round) {
            effects.PlayParticleAtPoint(shower, {}, Vec3(2), kNoRotation, kClear, {}, SeatOf(0));
            RunSeconds(0.2);
            const SceneObject& pool = *Scenes::FindObject(copy.Name() + " Pool");
            const auto flying = pool.GetComponentsInChildren<Seat>();
            ASSERT_EQ(flying.size(), 3u);
            EXPECT_EQ(flying.front()->GetColor(), SeatOf(0).GetColor());
            // A particle size of 0.25 gives the copy a scale of 0.5.
            EXPECT_THAT(flying.front()->Object().LocalScale(), IsNear(Vec3(0.5f)));
            RunSeconds(0.5);
            // At 0.7 seconds the particles, which live for 0.5, are over. The copies stay in the
            // pool as inactive children, which the component search passes over.
            EXPECT_THAT(pool.GetComponentsInChildren<Seat>(), testing::IsEmpty());
            EXPECT_EQ(pool.ChildCount(), 3);
        }
    }
}

TEST_F(BoardEffects, AnObjectWithoutAPoolIsDestroyedWhenDisabled) {
    const Ref<ReleaseOnDisable> release = object.AddComponent<ReleaseOnDisable>();
    object.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(release);
}

TEST_F(BoardEffects, HomingParticlesTurnAtTheirOwnSpeedUntilTheyArrive) {
    // The long lifetime of 20 seconds rules out that particles vanish by age before the check at
    // 4.5 seconds, so an empty system means that they arrived.
    auto& system =
        object.AddComponent<ParticleSystem>(ParticleSystem::Settings{.burst = 6, .lifetime = {20}, .speed = {4}});
    auto& homing = object.AddComponent<ParticleHoming>();
    homing.target = SceneObject::Create("Target");
    homing.target->SetPosition({8, 0, 0});
    homing.killOnReachTarget = true;
    int arrivals = 0;
    homing.onReachTargetEvent.Add(Owner::None(), [&] { ++arrivals; });

    RunSeconds(0.5);
    // Homing changes the direction of a velocity and keeps its length at the starting speed of 4.
    for (const render::Particle& particle : system.Particles()) EXPECT_NEAR(glm::length(particle.velocity), 4, 1e-3f);
    RunSeconds(4);
    EXPECT_EQ(arrivals, 6);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(BoardEffects, TheLandingPreviewGlidesToTheSnapAndGoesWithItsObject) {
    Load("| A . . . . r\nA red");
    const Ref<FlatVisual> preview = SceneObject::Create("Preview").AddComponent<FlatVisual>();
    preview->parentTransform = object;
    preview->puzzleBoardProcessor = board;
    object.SetLocalPosition({2, 0.5f, 0.4f});
    RunFrames(1);
    // The board is 12 units wide, so x = 2 snaps to 1, and z = 0.4 snaps to 0 in the single row,
    // while the height is kept. One frame covers a fifth of the way from the origin, which gives
    // {0.2, 0.1, 0}.
    EXPECT_THAT(preview->Object().LocalPosition(), IsNear(Vec3(1, 0.5f, 0) * 0.2f));
    Destroy(object);
    RunFrames(2);
    EXPECT_FALSE(preview);
}

TEST_F(BoardEffects, TheTutorialHandRestsMovesAndComesBack) {
    // The object is inactive while the component is added and set up, so the hand starts with its
    // moveOffset in place.
    object.SetActive(false);
    object.AddComponent<Hand3DTutorial>().moveOffset = {0, 0, 4};
    object.SetActive(true);
    // The waits add up to 0.45, 1.0, 1.6 and 2.48 seconds: the hand rests at the start, reaches
    // the offset, is back, and then goes out again.
    for (const auto& [seconds, z] : {std::pair(0.45, 0.0f), {0.55, 4}, {0.6, 0}, {0.88, 4}}) {
        RunSeconds(seconds);
        EXPECT_THAT(object.Position(), IsWithin(0.3f, Vec3(0, 0, z)));
    }
    object.SetActive(false);
    RunSeconds(1);
    // The position is compared exactly: disabling the hand in the middle of a move must put it
    // back and stop the motion.
    EXPECT_EQ(object.LocalPosition(), Vec3());
}

TEST_F(BoardEffects, TheSnowflakeGrowsAndThenLetsItsSparklesGo) {
    // The clock lives for 2 seconds, and the last check comes at 1.65, while the flake can still
    // be read.
    const Ref<SceneObject> clock = effects.SpawnVFXAtPoint(effects.clockPrefab, {}, Vec3(1), kNoRotation, 2);
    const auto flake = clock->GetComponentInChildren<ClockSnowFlakeAnimation>();
    RunSeconds(0.15);
    EXPECT_EQ(flake->Object().LocalScale(), Vec3(0));
    RunSeconds(0.8);
    EXPECT_EQ(flake->Object().LocalScale(), Vec3(1));
    EXPECT_TRUE(flake->particle->IsActiveSelf());
    RunSeconds(0.7);
    EXPECT_EQ(flake->particle->LocalScale(), Vec3(4));
    EXPECT_FALSE(flake->particle->IsActiveSelf());
}

TEST_F(BoardEffects, APausedRotatorStartsItsPauseAnew) {
    auto& rotate = object.AddComponent<Rotate>();
    rotate.PauseAutoRotate();
    RunSeconds(3);
    // This call comes three seconds after the first. If the pause still counted from the first
    // call, turning would start earlier and the angle would be past 30.
    rotate.PauseAutoRotate();
    RunSeconds(6);
    EXPECT_NEAR(object.EulerAngles().y, 30, 0.6f);
}

TEST_F(BoardEffects, ScrollingLeavesTheSharedMaterialAlone) {
    const render::MaterialPtr shared = Database::Instance().GetSeatColorMaterial(0);
    auto& renderer = object.AddComponent<render::MeshRenderer>(render::MeshPtr(), shared);
    object.AddComponent<UVscroll>().scrollSpeedY = 2;
    RunSeconds(1);
    // The x offset of 0.5 comes from the component's default speed, as only y is set here. The y
    // offset reaches 2 and is not wrapped at 1.
    EXPECT_THAT(Vec2(renderer.SharedMaterial()->GetVector("_MainTexOffset")), IsWithin(0.05f, Vec2(0.5f, 2)));
    // The offset is found on the renderer's material but not on the one from the database, so the
    // seats that use that one do not scroll.
    EXPECT_EQ(shared->Find("_MainTexOffset"), nullptr);
}

TEST_F(BoardEffects, AHoleShowsADesignerMoreThanAPlayer) {
    auto& info = object.AddComponent<HoleInfoCanvas>();
    ui::Canvas& canvas = ui::AddWorldCanvas(object, "Canvas", {2, 2});
    info.editModeText = ui::Add<ui::Text>(canvas, "Edit");
    info.playModeText = ui::Add<ui::Text>(canvas, "Play");
    const auto shown = [&](bool isEditMode, int lockCount) {
        session->isEditMode = isEditMode;
        info.UpdateText(7, lockCount);
        std::string texts;
        // The visible texts are joined, so one left over from the other mode would show up in the
        // comparison.
        for (const auto text : object.GetComponentsInChildren<ui::Text>()) texts += text->Content();
        return texts;
    };
    EXPECT_EQ(shown(true, 2), "ID:7\nLock:2");
    EXPECT_EQ(shown(false, 2), "2");
    EXPECT_EQ(shown(false, 0), "");
}

TEST_F(BoardEffects, EveryGroundPieceHasThreeSkinsAndAnUnknownIdGivesTheFirst) {
    Load("| A . r\n| . # .\nA red");
    for (const auto piece : board->Object().GetComponentsInChildren<BackgroundSkin>()) {
        // The unknown ids 3 and -1 each follow an id with another skin, so the first skin cannot
        // be a leftover.
        for (const auto& [id, skin] : {std::pair(2, 2u), {3, 0u}, {1, 1u}, {-1, 0u}}) {
            piece->Init(id);
            ASSERT_EQ(piece->renderers.front()->SharedMaterial(), piece->materials.at(skin)) << id;
        }
    }
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
