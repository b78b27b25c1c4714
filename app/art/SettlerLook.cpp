/*
 * Assembles the object tree of a settler. Below "Visual", "Stage" takes the scale and position
 * that SettlerStaging sets, so shadow, figure and luggage shrink together, and "Lift" carries the
 * figure and the luggage as one. The booster's hand hangs on `root` beside "Visual" and so keeps
 * its size when the stage shrinks. The references to the parts are gathered in SettlerLook on the
 * way.
 */
#include "app/art/SettlerLook.h"

#include "app/art/Props.h"
#include "app/art/figure/Figure.h"
#include "app/art/figure/SettlerStaging.h"
#include "app/art/kit/ContactShadow.h"
#include "app/art/kit/Upright.h"

namespace app::art {
namespace {

// The figure leans back, so that a camera which looks almost straight down still sees its face.
constexpr Vec3 kStancePosition{0, 0.2f, -0.72f};
// A figure faces +z of its stance, so the half turn makes it look toward -z, the bottom of the
// screen.
constexpr Vec3 kStanceAngles{-44, 180, 0};
constexpr float kFigureSize = 0.96f;

constexpr float kBombRadius = 0.46f;
constexpr float kHandSize = 1.5f;
constexpr Color kCuff = Color::Rgb(0x58A8FF);

render::MaterialPtr MakeWhiteFigureMaterial() {
    return FigureMaterial(kWhite);
}

/// A white glove that pinches the settler's head from the top of the screen.
animation::Animator& AddHand(SceneObject& root) {
    SceneObject& hand = root.AddChild("Hand");
    hand.SetActive(false);
    hand.AddComponent<Upright>();

    // The scale sits on the palm, so it enlarges the thumb and the fingers along with their
    // offsets, while the wrist's place stays as written here.
    SceneObject& palm = AddJoint(AddJoint(hand, "Wrist", {0.45f, 2.3f, 1.6f}), "Palm", {}, {80, 28, 0});
    palm.SetLocalScale(kHandSize);
    SceneObject& thumb = AddJoint(palm, "Thumb", {-0.42f, 0, 0}, {0, 0, -32});
    SceneObject& fingers = AddJoint(palm, "Fingers", {0.1f, -0.2f, 0});
    std::vector<MeshPart> glove{Ball(palm, {0, 0.56f, 0.1f}, {0.5f, 0.25f, 0.36f}),
                                Ball(palm, {0, 0.05f, 0}, {0.58f, 0.52f, 0.34f}),
                                Ball(thumb, {0, -0.26f, 0.1f}, {0.21f, 0.36f, 0.21f})};
    // The cuff has to be the first ball in the list, since it is tinted by its place.
    glove.front().tint = kCuff;
    for (const Vec2& finger : {Vec2(-0.24f, -0.3f), Vec2(0.08f, -0.31f), Vec2(0.37f, -0.17f)}) {
        glove.push_back(Ball(fingers, {finger, 0.02f}, {0.2f, 0.34f, 0.2f}));
    }
    AddModel(hand, "Glove", std::move(glove), Shared<MakeWhiteFigureMaterial>());

    auto& animator = hand.AddComponent<animation::Animator>("Hand");
    animator.defaultState = "Hand_Grab";
    return animator;
}

SceneObject& AddHolder(SceneObject& lift, std::string name, Vec3 position, float yaw) {
    SceneObject& holder = AddJoint(lift, std::move(name), position, {0, yaw, 0});
    holder.SetActive(false);
    return holder;
}

// The luggage hangs on `lift` and not on the stance, so it rises with the figure but takes on
// neither its lean nor its scale.
void AddLuggage(SceneObject& lift, SettlerLook& look) {
    look.keyVisual = AddHolder(lift, "KeyVisual", {0.5f, 1.2f, -0.55f}, 25);
    AddKey(*look.keyVisual, Darkens::WithSettlers);

    look.hammer = AddHolder(lift, "HammerVisual", {-0.42f, 1.2f, -0.55f}, -18);
    AddHammer(*look.hammer, Darkens::WithSettlers);

    look.bombVisual = AddHolder(lift, "BombVisual", {0.42f, 1.2f, -0.62f}, 0);
    AddBomb(*look.bombVisual, kBombRadius, Darkens::WithSettlers);
    look.bombTimerText = AddBombLabel(*look.bombVisual, kBombRadius);
}

}  // namespace

SettlerLook AddSettlerLook(SceneObject& root) {
    SettlerLook look;
    look.visual = root.AddChild("Visual");
    look.visual->AddComponent<Upright>();

    SceneObject& stage = look.visual->AddChild("Stage");
    AddJoint(stage, "Shadow", {0, 0, -0.3f}).AddComponent<ContactShadow>(Vec2(0.74f, 0.62f));
    SceneObject& lift = stage.AddChild("Lift");
    SceneObject& stance = AddJoint(lift, "Stance", kStancePosition, kStanceAngles);
    stance.SetLocalScale(kFigureSize);
    const Figure figure = AddFigure(stance, Shared<MakeWhiteFigureMaterial>());
    // Slot 1 draws the same balls a second time as an outline. Its queue comes before the
    // figure's, so the figure covers all but the rim of it.
    figure.skin->SetMaterial(FigureOutlineMaterial(), 1);
    look.bodyRenderer = figure.skin;
    look.spineBend = figure.spine;
    AddLuggage(lift, look);

    auto& staging = stage.AddComponent<SettlerStaging>();
    // Staging reads the position and the parent of `root`, which the rules move, and changes the
    // stage alone.
    staging.settler = root;
    staging.skin = figure.skin;

    look.handBooster = AddHand(root);
    look.animator = root.AddComponent<animation::Animator>("Figure");
    return look;
}

}  // namespace app::art
