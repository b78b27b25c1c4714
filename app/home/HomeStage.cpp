/*
 * Builds a small 3D scene, a hole with four characters round it, and shows it as a picture on the
 * home page. The scene is a separate object with its own layer and camera; the camera draws into a
 * render texture that the image on the page displays. StageWindow, on the image's object, ties the
 * two together: it switches the scene on and off with the image and keeps the texture at the right
 * size. MenuAnimZone is returned to the caller with the hole and the characters filled in.
 */
#include "app/home/HomeStage.h"

#include "app/art/BoardCamera.h"
#include "app/art/figure/Figure.h"
#include "app/art/kit/ContactShadow.h"
#include "app/art/kit/Materials.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "game/data/Database.h"
#include "game/ui/home/ModelCameraController.h"

namespace app {
namespace {

using namespace art;

// Colour indices.
constexpr int kRed = 1;
constexpr int kPurple = 5;
constexpr int kGreen = 7;

constexpr float kPitch = 25;
constexpr float kCameraDistance = 22;
constexpr float kFieldOfView = 16.5f;
constexpr Vec3 kLookAt{0, 1.25f, 0};

// The rim reaches 0.32 further out, to 2.07, so characters at kJumpLength stand 0.93 clear of it.
constexpr float kHoleRadius = 1.75f;

/// As far as the clip "Jump_Ui" carries a character.
constexpr float kJumpLength = 3;
constexpr float kCharacterSize = 1.12f;

/// Where the characters stand, in the order in which they jump: degrees round the hole from its right.
constexpr std::array kCharacterAngles{140.0f, 40.0f, 195.0f, -15.0f};

/// Shows the stage in its object's image, at the window's own density.
class StageWindow final : public ui::Element {
public:
    // Keeps only a reference to the stage, which is no child of the image and would otherwise stay
    // active after the page is hidden.
    StageWindow(SceneObject& stage, render::RenderTexturePtr picture) : _stage(stage), _picture(std::move(picture)) {}

private:
    void OnEnable() override { _stage->SetActive(true); }

    void OnDisable() override {
        // The stage can be destroyed before this window, for instance when the scene is torn down,
        // so the reference is tested first.
        if (_stage) _stage->SetActive(false);
        _picture->Release();
    }

    void LateUpdate() override {
        // Runs every frame, so the picture follows changes of the window. At 1.5 pixels per unit,
        // 1080 by 700 units give 1620 by 1050 pixels. The lower limit of 1 keeps a rectangle
        // without area from asking for an empty texture.
        _picture->Resize(glm::max(Vec2i(glm::round(Rect().Size() * ui::CanvasSpace::PixelsPerUnit())), 1));
    }

    Ref<SceneObject> _stage;
    render::RenderTexturePtr _picture;
};

template <class MakeMaterial>
void SetMaterials(UI::HardnessMaterials& target, MakeMaterial make) {
    // The maker gets both the colour and its index, so the same function serves the plastic of the
    // hole and the material of the figures.
    const auto colored = [&](int index) { return make(Database::Instance().GetPlumefallColor(index), index); };
    target.green = colored(kGreen);
    target.red = colored(kRed);
    target.purple = colored(kPurple);
}

MeshPtr MakeHole() {
    constexpr Color kBottom{0.07f, 0.08f, 0.16f, 0.7f};
    // The profile is turned round the vertical axis. It runs from the outer foot over the rim,
    // 0.44 high at its top, and down the inside to the middle. The bottom lies at 0.03, still
    // above the ground: the hole has no real depth, and the darker dyes make it look deep.
    return MeshBuilder()
        .Lathe({{kHoleRadius + 0.32f, 0, Dyed(0.7f)},
                {kHoleRadius + 0.31f, 0.2f},
                {kHoleRadius + 0.22f, 0.37f},
                {kHoleRadius + 0.05f, 0.44f},
                {kHoleRadius - 0.12f, 0.38f},
                {kHoleRadius - 0.2f, 0.26f, Dyed(0.6f)},
                {kHoleRadius - 0.22f, 0.24f, Dyed(0.36f)},
                {kHoleRadius - 0.4f, 0.03f, kBottom},
                {0, 0.03f, kBottom}},
               48)
        .Build();
}

/// Draws nothing, but hides what has fallen below the ground in front of the hole.
void AddUnseenGround(SceneObject& stage) {
    // A copy, because the change of depth state would otherwise reach everything that uses the
    // shared shadow material.
    const render::MaterialPtr material = ShadowMaterial()->Clone();
    material->state.depth = render::Depth::TestAndWrite;
    // The clear colour leaves the picture as it is, while the depth written hides whatever is
    // drawn later and lies beneath.
    AddModel(stage, "Ground", {{UnitQuad(), {}, Placed({0, 0, -4}, 0, {2, 1, 4}), kClear}}, material);
}

UI::CharacterMenu& AddCharacter(SceneObject& stage, float degreesRoundTheHole) {
    // For 140 degrees this gives about (-2.30, 1.93). The second number becomes z, so the
    // character stands to the left and behind the hole as the camera sees it.
    const Vec2 place = render::Direction(degreesRoundTheHole) * kJumpLength;
    SceneObject& root = AddJoint(stage, "Character", {place.x, 0, place.y});
    // Facing the middle from a distance of kJumpLength makes the jump end right at the centre of
    // the hole.
    root.SetRotation(LookRotation(-root.Position()));

    // It jumps toward the hole, but looks at the player, turned just a little toward its friends.
    SceneObject& stance = root.AddChild("Lift").AddChild("Stance");
    // The camera stands on the negative z side, hence the 180. At x = -2.30 the turn is 180 - 16.1
    // = 163.9 degrees.
    stance.SetRotation(FromEuler({-8, 180 + place.x * 7, 0}));
    stance.SetLocalScale(kCharacterSize);

    auto& character = root.AddComponent<UI::CharacterMenu>();
    // Must come before AddFigure, which takes the green material that is set here.
    SetMaterials(character, FigureMaterial);
    character.skinnedMeshRenderer = AddFigure(stance, character.green).skin;
    // Hangs from the root and not from Lift, so movement of the body's joints does not carry the
    // shadow along.
    character.shadow = root.AddChild("Shadow");
    character.shadow->AddComponent<ContactShadow>(Vec2(0.85f));
    character.animator = root.AddComponent<animation::Animator>("Figure");
    character.animator->defaultState = "Idle";
    // At 140 degrees the speed is about 0.983 and at 40 degrees about 1.075.
    character.animator->speed =
        1 + place.x * 0.02f + place.y * 0.015f;  // so that they do not breathe and blink in step
    character.idlingNameList = {"Idle_Act", "Cheering_01", "Cheering_02", "Cheering_03", "Cheering_04"};
    return character;
}

void AddCamera(SceneObject& stage, render::RenderTexturePtr picture) {
    const Vec3 angles{kPitch, 0, 0};
    // Steps back from the point looked at along the line of sight, so the hole stays in the middle
    // whatever the pitch and distance.
    SceneObject& eye = AddJoint(stage, "Camera", kLookAt - FromEuler(angles) * kForward * kCameraDistance, angles);
    auto& camera = eye.AddComponent<render::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.narrowestAspect = 1.45f;
    // Near and far planes follow the distance, at 11 and 44, so the stage stays between them when
    // the camera is moved.
    camera.nearPlane = kCameraDistance / 2;
    camera.farPlane = kCameraDistance * 2;
    // Leaves the picture clear around the models, so the painted scenery shows through.
    camera.backgroundColor = kClear;
    camera.cullingMask = Layers::Mask({kHomeStageLayer});
    camera.targetTexture = std::move(picture);
    eye.AddComponent<UI::ModelCameraController>();
}

}  // namespace

UI::MenuAnimZone& AddHomeStage(ui::Node parent, const ui::Place& place) {
    SceneObject& stage = SceneObject::Create("MenuAnimZone");
    // Kept inactive while it is built, so nothing on it starts before StageWindow is enabled.
    stage.SetActive(false);
    // The same layer as in the camera's mask, without which the models would not be drawn.
    stage.SetLayer(Layers::Index(kHomeStageLayer));

    auto& zone = stage.AddComponent<UI::MenuAnimZone>();
    SetMaterials(zone, [](Color color, int index) { return PlasticMaterial(color, Darkens::Never, index); });
    zone.meshRenderer = AddModel(stage, "Hole", MakeHole(), zone.green);
    zone.meshRenderer->Object().AddComponent<ContactShadow>(Vec2(kHoleRadius + 0.75f));
    AddUnseenGround(stage);
    for (const float degrees : kCharacterAngles) zone.characters.emplace_back(AddCharacter(stage, degrees));

    auto& image = ui::Add<ui::Image>(parent, "Stage", place);
    // Only a start, as StageWindow sets the real size. Image, camera and window share this one
    // texture, so it has to exist before the next two lines.
    image.texture = std::make_shared<render::RenderTexture>(Vec2i(1));
    AddCamera(stage, image.texture);
    // Added last, since enabling it activates the stage, which should be complete by then.
    image.Object().AddComponent<StageWindow>(stage, image.texture);
    return zone;
}

}  // namespace app
