/*
 * Builds a small playable scene in code, plays a pointer through it and checks the outcome. A tray
 * with four walls holds an animated model that physics moves, and a popup with a scrolling list
 * lies over it. Drag queues pointer events while frames run, so that the list and the model react
 * as they would to a finger. The test drags the list first, then the model into a corner and along
 * a wall, and each stage starts from where the previous one left the scene. Two pictures at the
 * end show that the model is drawn and that it moves.
 */
#include <gmock/gmock.h>

#include "app/art/BoardCamera.h"
#include "app/art/GroundLook.h"
#include "app/art/SettlerLook.h"
#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"
#include "app/widgets/Widgets.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "tests/support/Frames.h"
#include "tests/support/Studio.h"
#include "tests/support/TestPlatform.h"

namespace app {
namespace {

using testing::RunFrames;
using testing::RunSeconds;

// Half the tray's size in units. Tiles stand 2 apart, at x from -4 to 4 and z from -2 to 2, which
// makes 5 by 3 of them.
constexpr Vec2i kHalfTray{5, 3};
constexpr Vec3 kTrayCenter{0, 0, -6.6f};
constexpr float kModelRadius = 0.6f;

/// Pulls its body toward the point of the ground under the held pointer.
class FollowsPointer final : public Component {
    void FixedUpdate() override {
        const Ray ray = render::Camera::Main()->ScreenPointToRay(Input::PointerPosition());
        // The ray meets the ground, y = 0, at distance -origin.y / direction.y, so the ray must
        // not run level. The offset to that point times 15 serves as a velocity: 0.1 units away
        // gives 1.5 units a second, so the body slows down as it arrives.
        const Vec3 pull = (ray.At(-ray.origin.y / ray.direction.y) - Object().Position()) * 15.0f;
        // Without a held pointer the velocity is set to zero at each fixed step, so the body stops
        // at once instead of coasting.
        Object().GetComponent<physics::Rigidbody>()->SetVelocity(Input::IsPointerHeld() ? pull : Vec3());
    }
};

void AddTray() {
    SceneObject& tray = SceneObject::Create("Tray");
    tray.SetPosition(kTrayCenter);
    for (int x = 1 - kHalfTray.x; x < kHalfTray.x; x += 2) {
        for (int z = 1 - kHalfTray.y; z < kHalfTray.y; z += 2) art::AddTileLook(art::AddJoint(tray, "Tile", {x, 0, z}));
    }

    Vec2 half = kHalfTray;
    // Each side is built in its own turned frame, with its wall along the edge at -half.y. The
    // swap at the end of the loop gives (5, 3) at yaw 0 and 180 and (3, 5) at 90 and 270; without
    // it the short sides would get the long sides' measures.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        SceneObject& side = art::AddJoint(tray, "Side", {}, {0, yaw, 0});
        art::AddBorderLook(art::AddJoint(side, "Corner", {-half.x, 0, -half.y}), art::BorderPiece::OuterCorner);
        SceneObject& wall = art::AddJoint(side, "Wall", {1 - half.x, 0, -half.y});
        // The corners take one unit at either end, so the straight piece is stretched to 8 on the
        // long sides and 4 on the short ones.
        wall.SetLocalScale({2 * half.x - 2, 1, 1});
        art::AddBorderLook(wall, art::BorderPiece::Straight);
        // The box lies outside the tray with its inner face at -half.y. It reaches 2 units past
        // both ends, so neighbouring boxes overlap and leave no gap at the corners.
        side.AddComponent<physics::Collider>(std::vector{physics::Shape::Box({0, -half.y - 1}, {half.x + 2, 1})},
                                             physics::HeightRange{});
        std::swap(half.x, half.y);
    }
}

SceneObject& AddModel() {
    SceneObject& model = SceneObject::Create("Model");
    model.SetPosition(kTrayCenter);
    const art::SettlerLook look = art::AddSettlerLook(model);
    look.bodyRenderer->SetMaterial(art::FigureMaterial(Color::Rgb(0xEE3B4B), 1));
    look.animator->CrossFade("Cheering_01", 0, {.loops = true});
    model.AddComponent<physics::Rigidbody>().SetKinematic(false);
    model.AddComponent<physics::Collider>(std::vector{physics::Shape::Circle({}, kModelRadius)},
                                          physics::HeightRange{});
    model.AddComponent<FollowsPointer>();
    return model;
}

ui::ScrollView& AddListPopup() {
    const Popup popup = AddPopup(ui::CreateCanvas("Screen"), "Popup",
                                 {.title = "Well done!", .size = {800, 760}, .position = {0, 330}});
    // The blocker stays faint so that the model's red still shows through it in the picture.
    popup.blocker->color.a = 0.15f;
    AddBodyText(popup.body, "Praise", "You're faster than <size=72><color=#FFEB04>96%</color></size> of players!", 48,
                ui::At({0, 270}, {640, 190}));
    ui::ScrollView& list = AddScrollList(popup.body, "List", 20, ui::Fill({40, 230, 40, 20}));
    // Seven buttons of 130 come to 910 units, more than the popup's whole height of 760, so the
    // list has something to scroll.
    for (const char* name : {"Coin", "Heart", "Freezer", "Hammer", "Cleaner", "Gift", "Trophy"}) {
        AddButton(list.content, name, {Tone::Blue, name, name}, ui::Centered({660, 130}));
    }
    popup.root->SetActive(true);
    return list;
}

void Drag(Vec2 from, Vec2 to) {
    using enum Input::PointerEvent::Kind;
    Input::Queue({Press, from});
    // A frame runs before each move is queued, so the path is spread over frames instead of
    // arriving at once. Step 3 lies 30% of the way, and step 10 is exactly the target.
    for (int step = 1; step <= 10; ++step) {
        RunFrames(1);
        Input::Queue({Move, glm::mix(from, to, static_cast<float>(step) / 10)});
    }
    // The pointer stays down at the target for half a second, which gives a body that is pulled
    // toward it time to arrive before the release stops it.
    RunSeconds(0.5);
    Input::Queue({Release, to});
    RunFrames(2);
}

/// The engine's systems together: input, physics, animation, lit meshes, text and the UI toolkit.
TEST(Showcase, AnAnimatedModelIsDraggedAgainstWallsUnderAPopup) {
    const testing::TestPlatform platform;
    const testing::Studio studio({540, 960});
    const Ref<render::Camera> camera = art::AddBoardCamera(SceneObject::Create("Rig")).camera;
    camera->Object().SetPosition(camera->Object().Position() * 0.55f);
    render::Material::Globals().SetFloat("_DarkGlobal", 1);
    AddTray();
    const SceneObject& model = AddModel();
    ui::ScrollView& list = AddListPopup();
    RunSeconds(0.6);

    const float listStart = list.content->AnchoredPosition().y;
    const Vec2 listCenter = ui::CanvasSpace::ToScreen(list.Rect().WorldCenter());
    // Moving the pointer 60 pixels toward smaller y scrolls the content toward greater y. The
    // result is in canvas units, which are not screen pixels, and has to exceed 60.
    Drag(listCenter, listCenter - Vec2(0, 60));
    EXPECT_GT(list.content->AnchoredPosition().y, listStart + 60);

    // FollowsPointer asks Input directly and not the canvas, so the drag reaches the model
    // although the popup is open. The target is the last pixel of the 540 by 960 screen, beyond
    // both walls.
    Drag(camera->WorldToScreenPoint(model.Position()), {539, 959});
    // Pressed against two walls, the model's centre stays one radius from both: x = 5 - 0.6 = 4.4
    // and z = -6.6 + 0.6 - 3 = -9.
    const Vec3 corner = kTrayCenter + Vec3(kHalfTray.x - kModelRadius, 0, kModelRadius - kHalfTray.y);
    EXPECT_LT(glm::distance(model.Position(), corner), 0.05f);

    // The target lies 9 units to the right of the centre while the wall stands at 5, so the model
    // slides along the wall to its middle.
    Drag(camera->WorldToScreenPoint(model.Position()), camera->WorldToScreenPoint(kTrayCenter + Vec3(9, 0, 0)));
    const Bitmap picture = studio.Picture();
    testing::KeepShot(picture, "Showcase");
    const Vec2i body = camera->WorldToScreenPoint(model.Position() + Vec3(0.3f, 0.5f, -0.1f));
    EXPECT_GT(picture.At(body.x, body.y).r, picture.At(body.x, body.y).b + 40) << "the red model stands at the wall";

    // The pointer is up, so the model has no velocity, and a change in the pixels is put down to
    // its animation.
    RunSeconds(0.15);
    EXPECT_FALSE(std::ranges::equal(picture.Pixels(), studio.Picture().Pixels())) << "it is animated";
}

}  // namespace
}  // namespace app
