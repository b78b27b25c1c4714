/*
 * Calls the overlay methods of a seat's visual directly and checks the objects, materials and
 * texts that result. The fixture loads a small level and hands out the visual of seat 0; the tests
 * then set, update or remove one mechanic's overlay and let time run. Several overlays finish with
 * an animation, so the checks are placed just before and just after its end.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "game/data/Database.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"
#include "tests/support/Matchers.h"
#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using render::MeshRenderer;
using testing::RunSeconds;

class MechanicVisuals : public testing::Test, protected testing::TestBoard {
protected:
    SeatMechanicVisual& Overlays(std::string_view level = "| A . r\nA red") {
        Load(level);
        return *SeatOf(0).seatMechanicVisual;
    }

    // Reads the shared material, so that a test can compare it directly with the entry in the
    // Database. The path must exist, as the result of Find is used unchecked.
    static render::MaterialPtr MaterialAt(const Component& overlay, std::string_view path) {
        return overlay.Object().Find(path)->GetComponent<MeshRenderer>()->SharedMaterial();
    }
};

TEST_F(MechanicVisuals, TheArrowLiesAlongTheWorldAxisHoweverTheSeatIsTurned) {
    for (const int rotation : {0, 90, 180, 270, -90}) {
        for (const auto& [word, axis] : {std::pair("across", kRight), {"upright", kForward}}) {
            LevelData level = testing::Sketch(fmt::format("| A . r\nA red {}", word));
            level.seats.front().rotation = rotation;
            Load(level);
            const auto arrows = SeatOf(0).seatMechanicVisual->pointer->Object().GetComponentsInChildren<MeshRenderer>();
            ASSERT_EQ(arrows.size(), 1u);
            // The dot product of two unit vectors is 1 or -1 when they are parallel. The absolute
            // value lets the arrow point either way along the axis.
            EXPECT_NEAR(std::abs(glm::dot(arrows.front()->Object().Right(), axis)), 1, 1e-4f) << word << rotation;
        }
    }
}

TEST_F(MechanicVisuals, ALayerFinishesClosingAfterItsRemovalAndCanBeUsedAgain) {
    SeatMechanicVisual& overlays = Overlays();
    const SceneObject& layer = overlays.layer->Object();
    const SceneObject& cap = *overlays.layer->capTransforms.front();
    overlays.SetLayerMechanic(3);
    overlays.UpdateLayerMechanic();
    overlays.RemoveLayerMechanic();
    // The closing outlives the removal: at 0.7 s the layer still shows at full scale, and by 0.9 s
    // it is hidden and its caps are flat.
    RunSeconds(0.7);
    EXPECT_TRUE(layer.IsActiveSelf());
    EXPECT_EQ(cap.LocalScale().z, 1);
    RunSeconds(0.2);
    EXPECT_FALSE(layer.IsActiveSelf());
    EXPECT_EQ(cap.LocalScale().z, 0);

    overlays.SetLayerMechanic(5);
    EXPECT_EQ(layer.LocalPosition().y, 0);
    EXPECT_EQ(MaterialAt(*overlays.layer, "Cap"), Database::Instance().GetSeatColorMaterial(5));

    overlays.UpdateLayerMechanic();
    RunSeconds(0.4);
    // Sets a new layer 0.4 s into the closing of the old one. The check comes 1.4 s after that
    // closing began, well past its normal end.
    overlays.SetLayerMechanic(5);
    RunSeconds(1);
    EXPECT_TRUE(layer.IsActiveSelf()) << "an earlier close does not take a new layer with it";
}

TEST_F(MechanicVisuals, ABombShowsHalvesAsTheEvenSecond) {
    SeatMechanicVisual& overlays = Overlays();
    overlays.SetTimeBombMechanic(9, 0);
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. A time just below zero must
    // read "0", without a minus sign.
    for (const auto& [seconds, text] : {std::pair(2.5f, "2"), {3.5f, "4"}, {-0.5f, "0"}}) {
        overlays.UpdateTimeBombMechanic(seconds);
        EXPECT_EQ(overlays.timeBomb->bombTimeText->Content(), text);
    }
}

TEST_F(MechanicVisuals, TheLastKeyTurnsInALockOfItsOwnColour) {
    SeatMechanicVisual& overlays = Overlays();
    const SceneObject& lock = overlays.lockVisual->Object();
    const render::MaterialPtr keyColor = Database::Instance().GetSeatColorMaterial(8);
    overlays.SetLockMechanic(0, 8);
    overlays.UpdateLockMechanic(3);
    EXPECT_EQ(lock.GetComponentInChildren<ui::Text>()->Content(), "3");
    EXPECT_EQ(MaterialAt(*overlays.lockVisual, "Padlock"), keyColor);
    EXPECT_NE(MaterialAt(*overlays.lockVisual, "Chains"), keyColor);

    overlays.UpdateLockMechanic(0);
    RunSeconds(0.75);
    EXPECT_EQ(lock.GetComponentInChildren<ui::Text>()->Content(), "");
    EXPECT_TRUE(lock.Find("KeyGroup")->IsActiveSelf());
    EXPECT_EQ(MaterialAt(*overlays.lockVisual, "KeyGroup/Key"), keyColor);
    RunSeconds(0.1);
    EXPECT_FALSE(lock.Find("KeyGroup")->IsActiveSelf());

    // No expectation follows; the opening only has to run through without its key group.
    DestroyImmediately(lock.Find("KeyGroup"));
    overlays.UpdateLockMechanic(0);
    RunSeconds(1);
}

TEST_F(MechanicVisuals, IceKeepsItsOwnMaterialAndShattersAtZero) {
    SeatMechanicVisual& overlays = Overlays();
    const auto material = [&] { return overlays.frozen->Object().GetComponent<MeshRenderer>()->SharedMaterial(); };
    overlays.SetFrozenMechanic(2, 0);
    const render::MaterialPtr first = material();
    overlays.RemoveFrozenMechanic();
    // Ice that is set again must reuse the material from the first time. That material is not the
    // prototype, so changing it leaves the prototype alone.
    overlays.SetFrozenMechanic(2, 0);
    EXPECT_EQ(material(), first);
    EXPECT_NE(first, Database::Instance().seatIceMaterialPrototype);

    overlays.UpdateFrozenMechanic(1);
    EXPECT_FALSE(Scenes::FindObject("IceBreak"));
    overlays.UpdateFrozenMechanic(0);
    EXPECT_TRUE(Scenes::FindObject("IceBreak"));
}

TEST_F(MechanicVisuals, FencesTakeTheSeatsCurrentColourAndGoWithTheMechanic) {
    SeatMechanicVisual& overlays = Overlays("| A A r\nA red layer blue fence north");
    const SceneObject& fences = overlays.barrierVisual->Object();
    // One fence for each of the two cells on the north side. They carry colour 3, the blue of the
    // layer, and not the red beneath it.
    ASSERT_EQ(fences.ChildCount(), 2);
    EXPECT_EQ(MaterialAt(*overlays.barrierVisual, "Barrier"), Database::Instance().GetSeatColorMaterial(3));
    overlays.RemoveBarrierMechanic();
    testing::RunFrames(1);
    EXPECT_EQ(fences.ChildCount(), 0);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
