/*
 * Builds the one-shot effects of the board out of particle emitters and small generated models,
 * and hands them to the effects manager as templates. Each Build function fills an empty effect
 * object, and passes its particle settings through Emitting, which adds the parts that the
 * emitters have in common. The clock and the wand also carry models and an animator. Models are
 * made lying flat with their face toward +y, so an effect that must face the camera turns them
 * through a parent joint.
 */
#include "app/art/Effects.h"

#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/effects/ClockSnowFlakeAnimation.h"
#include "game/gameplay/effects/ISetSeat.h"
#include "game/gameplay/seats/Seat.h"

namespace app::art {
namespace {

using render::ParticleSystem;
using Settings = ParticleSystem::Settings;
using enum ParticleSystem::Shape;

/// The particle shader's variants.
enum class Sprite { Puff, Sparkle, Shard, Ring };

constexpr Color kSparkleYellow = Color::Rgb(0xFFE96B);
constexpr Color kFrost = Color::Rgb(0xC9F3FF);

/// Particles are drawn over everything, and all in one draw.
render::MaterialPtr MakeParticleMaterial() {
    render::MaterialPtr material = render::Material::Transparent("Particle");
    material->state.depth = render::Depth::Ignore;
    return material;
}

render::MaterialPtr Plastic() {
    return PropMaterial(Darkens::Never);
}

// Fills in the mesh, material and variant, overwriting any that the caller has set. It returns the
// object it was given, so that a caller can go on to add components or keep a reference.
SceneObject& Emitting(SceneObject& object, Sprite sprite, Settings settings) {
    settings.mesh = UnitQuad();
    settings.material = Shared<MakeParticleMaterial>();
    // The shader gets the position in the enum, from 0 for Puff to 3 for Ring, so the order of
    // Sprite has to match the shader.
    settings.variant = static_cast<float>(sprite);
    object.AddComponent<ParticleSystem>(std::move(settings));
    return object;
}

// Sparkles grow to full size in the first quarter of their life and then shrink to nothing: one
// with a lifetime of 0.4 is largest at 0.1.
Settings SparkleBurst(int count, Color color) {
    return {.duration = 0.1f,
            .burst = count,
            .shape = LevelRing,
            .radius = {0.2f, 0.5f},
            .lifetime = {0.4f, 0.7f},
            .speed = {2.5f, 5},
            .size = {0.4f, 0.75f},
            .spin = {-120, 120},
            .startColor = color,
            .drag = 4,
            .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0}}};
}

// A single particle that stands still; the curves alone make it spread and fade. With a size of
// 2.2 it starts at 0.66, reaches 1.76 after 0.3 of its life and ends at 2.2, fully transparent.
Settings Ripple(float size) {
    return {.duration = 0.1f,
            .burst = 1,
            .lifetime = {0.35f},
            .speed = {0},
            .size = {size},
            .sizeOverLife = {{0, 0.3f}, {0.3f, 0.8f}, {1, 1}},
            .alphaOverLife = {{0.2f, 0.9f}, {1, 0}}};
}

// Each emitter sits on an object of its own, the puffs on the effect itself and the others on
// children.
void BuildVanish(SceneObject& effect) {
    Emitting(effect, Sprite::Puff,
             {.duration = 0.1f,
              .burst = 8,
              .shape = LevelRing,
              .radius = {0.15f, 0.4f},
              .lifetime = {0.35f, 0.55f},
              .speed = {1.6f, 3},
              .size = {0.45f, 0.75f},
              .drag = 5,
              .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0}}});
    Emitting(AddJoint(effect, "Sparkles", kUp * 0.1f), Sprite::Sparkle, SparkleBurst(5, kSparkleYellow));
    Emitting(effect.AddChild("Ring"), Sprite::Ring, Ripple(2.2f));
}

/// Gives its object's particles, and no others of the effect, the colour of the seat.
class SeatColored final : public Component, public ISetSeat {
public:
    // The object must already have its ParticleSystem. BuildPop therefore adds this component to
    // what Emitting returns for the confetti, while the ring and the sparkles keep their own
    // colours.
    void SetData(Ref<Seat> seat) override {
        Object().GetComponent<ParticleSystem>()->settings.startColor = seat->GetColor();
    }
};

/// Confetti and sparkles where a full seat has shrunk away.
void BuildPop(SceneObject& effect) {
    Emitting(effect, Sprite::Ring, Ripple(3.6f));
    Emitting(effect.AddChild("Confetti"), Sprite::Shard,
             {.duration = 0.1f,
              .burst = 18,
              .shape = LevelRing,
              .radius = {0.2f, 0.6f},
              .lifetime = {0.5f, 0.8f},
              .speed = {5, 12},
              .size = {0.45f, 0.75f},
              .roll = {0, 360},
              .spin = {-500, 500},
              .gravity = {0, 0, -7},
              .drag = 5,
              .sizeOverLife = {{0.5f, 1}, {1, 0}}})
        .AddComponent<SeatColored>();
    // Starts from the common burst and replaces only speed and size, so these fly at up to 8
    // instead of 5 and keep the same lifetime and curves.
    Settings sparkles = SparkleBurst(9, kSparkleYellow);
    sparkles.speed = {2.5f, 8};
    sparkles.size = {0.7f, 1.1f};
    Emitting(effect.AddChild("Sparkles"), Sprite::Sparkle, std::move(sparkles));
}

// Gravity pulls along -z, in the plane of the board and not down into it, so under the steep
// camera the shards drift across the view. They keep their full size for half their life and then
// shrink away.
void BuildIceBreak(SceneObject& effect) {
    Emitting(effect, Sprite::Shard,
             {.duration = 0.1f,
              .burst = 12,
              .shape = LevelRing,
              .radius = {0.2f, 0.9f},
              .lifetime = {0.5f, 0.8f},
              .speed = {1.5f, 4.5f},
              .size = {0.45f, 0.95f},
              .roll = {0, 360},
              .spin = {-360, 360},
              .startColor = kFrost,
              .gravity = {0, 0, -9},
              .drag = 1.5f,
              .sizeOverLife = {{0.5f, 1}, {1, 0}}});
    Emitting(effect.AddChild("Sparkles"), Sprite::Sparkle, SparkleBurst(4, kWhite));
}

// The profile points are radius and height. The rim rises to 0.28 and dips back to 0.1 at radius
// 0.77, where the face, of radius 0.78, reaches just under it and leaves no gap.
MeshPtr MakeClockCase() {
    constexpr Color kCase = Fixed(0x39B4F7);
    MeshBuilder clock;
    clock.Paint(kCase).Lathe({{1, 0}, {0.97f, 0.2f}, {0.87f, 0.28f}, {0.79f, 0.22f}, {0.77f, 0.1f}}, 32);
    clock.Paint(kSnow).Lathe({{0.78f, 0.1f}, {0, 0.1f}}, 32);
    for (int hour = 0; hour < 12; ++hour) {
        const float yaw = 30 * static_cast<float>(hour);
        // The same yaw moves the mark outward and turns it, so its long side keeps pointing at the
        // centre. Hour 3, at 90 degrees, gets a long mark and hour 4, at 120, a short one. The
        // marks lie at 0.11, just above the face at 0.1, so the two do not compete for depth.
        clock.At(FromYaw(yaw) * Vec3(0, 0, 0.66f), {0, yaw, 0}).Paint(kCase);
        clock.Polygon(render::Rectangle({0.05f, hour % 3 == 0 ? 0.16f : 0.08f}), 0.11f);
    }
    for (const float yaw : {-38.0f, 38.0f}) {
        clock.At(FromYaw(yaw) * Vec3(0, -0.1f, 1.08f), {0, yaw, 0}, {1, 0.6f, 0.7f}).Paint(kGold).Sphere(0.34f, 14);
    }
    // The paint is still the gold of the bells. This knob covers the pivot of the hands.
    return clock.At({0, 0.2f, 0}).Sphere(0.09f, 8).Build();
}

/// One unit long, pointing along +z from its pivot.
MeshPtr MakeClockHand() {
    // Centred at 0.42 and not at half its length, so the hand runs from -0.08 to 0.92 and has a
    // short tail behind the pivot.
    return MeshBuilder().At({0, 0.12f, 0.42f}).Paint(kNavy).RoundedBox({0.16f, 0.08f, 1}, 0.07f, 1).Build();
}

MeshPtr MakeSnowflake() {
    MeshBuilder flake;
    flake.Paint(Fixed(0x7FDBFF));
    for (int arm = 0; arm < 6; ++arm) {
        // Each arm is 1.9 long and centred at 0.95, so it starts at the middle of the flake. Its
        // two twigs sit at 1.5 along it and lean 48 degrees to either side: the arm at 60 degrees
        // has twigs at 12 and 108.
        const float yaw = 60 * static_cast<float>(arm);
        const Quat turn = FromYaw(yaw);
        flake.At(turn * Vec3(0, 0, 0.95f), {0, yaw, 0}).RoundedBox({0.16f, 0.08f, 1.9f}, 0.07f, 1);
        for (const float side : {-1.0f, 1.0f}) {
            flake.At(turn * Vec3(0.16f * side, 0, 1.5f), {0, yaw + 48 * side, 0})
                .RoundedBox({0.13f, 0.07f, 0.5f}, 0.06f, 1);
        }
    }
    return flake.Build();
}

/// Hangs in front of the camera that it is spawned under: a clock that frosts over and flies up to the timer.
void BuildClock(SceneObject& effect) {
    constexpr float kDistance = 20;
    constexpr Vec3 kFaceTheCamera{-90, 0, 0};
    // Face holds the turn toward the camera, so that Case below it starts with an unturned
    // transform. The distance of 20 is well past the board camera's near plane at 5.
    SceneObject& clock = AddJoint(effect, "Face", {0, 0, kDistance}, kFaceTheCamera).AddChild("Case");
    clock.AddComponent<MeshRenderer>(Shared<MakeClockCase>(), Plastic());
    // One hand mesh serves for both. The z scale sets the reach, about 0.59 for the long hand and
    // 0.40 for the short one, and the y scale stays 1 so that they are equally thick.
    AddModel(clock, "LongHand", Shared<MakeClockHand>(), Plastic()).Object().SetLocalScale({0.55f, 1, 0.64f});
    AddModel(clock, "ShortHand", Shared<MakeClockHand>(), Plastic()).Object().SetLocalScale({0.65f, 1, 0.44f});

    // The snowflake spins about its own z, so it stands in a frame whose z points away from the camera.
    SceneObject& spinner = AddJoint(clock, "Frame", {0, -0.4f, 0}, -kFaceTheCamera).AddChild("Snowflake");
    // Undoes the turn of Frame, so the flake lies flat against the clock again while the object
    // between them spins.
    SceneObject& flake = AddJoint(spinner, "Arms", {}, kFaceTheCamera);
    flake.AddComponent<MeshRenderer>(Shared<MakeSnowflake>(), Plastic());
    // An upright ring, unlike the level ones elsewhere, because in this frame z points away from
    // the camera. Its radii run from just outside the case to the tips of the snowflake's arms.
    spinner.AddComponent<ClockSnowFlakeAnimation>().particle = Emitting(spinner.AddChild("Sparkles"), Sprite::Sparkle,
                                                                        {.duration = 1,
                                                                         .rate = 36,
                                                                         .shape = UprightRing,
                                                                         .radius = {1.1f, 1.9f},
                                                                         .lifetime = {0.3f, 0.5f},
                                                                         .speed = {0.3f, 1},
                                                                         .size = {0.25f, 0.5f},
                                                                         .startColor = kFrost,
                                                                         .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}});
    effect.AddComponent<animation::Animator>("Clock").defaultState = "Freeze";
}

// Used for both the stick and the place of the star, which keeps the star on the tip.
constexpr float kWandLength = 0.9f;

// A lathe turns about y, so the pitch of 90 degrees lays the stick along +z. The white handle is
// slightly thicker than the shaft and covers the first 0.2, where the shaft begins.
MeshPtr MakeWandStick() {
    return MeshBuilder()
        .At({}, {90, 0, 0})
        .Paint(Fixed(0x6A3BD1))
        .Lathe({{0.055f, 0.2f}, {0.04f, kWandLength}}, 8)
        .Paint(kSnow)
        .Lathe({{0, 0}, {0.06f, 0.03f}, {0.06f, 0.2f}}, 8)
        .Build();
}

MeshPtr MakeWandStar() {
    const std::vector<Vec2> star = render::RoundCorners(render::Star(5, 0.36f, 0.18f), 0.07f, 2);
    return MeshBuilder()
        .At({}, {}, Vec3(1.16f))
        .Paint(Fixed(0xE07C0B))
        .Polygon(star, 0)
        .At({})
        .Paint(Fixed(0xFFD93B))
        .Extrude(star, 0.08f, 0.02f, 1)
        .Build();
}

/// A wand that waves its star over the pit which the settlers are drawn into.
void BuildWand(SceneObject& effect) {
    SceneObject& grip = AddJoint(effect, "Grip", {0.75f, 1, -0.35f}, {0, -40, 0});
    grip.AddComponent<MeshRenderer>(Shared<MakeWandStick>(), Plastic());
    // A child of the grip, and the sparkles are a child of the star, so both follow the wand when
    // the grip moves.
    SceneObject& star = AddModel(grip, "Star", Shared<MakeWandStar>(), Plastic(), {0, 0.06f, kWandLength}).Object();
    Emitting(star.AddChild("Sparkles"), Sprite::Sparkle,
             {.duration = 1.6f,
              .rate = 30,
              .shape = LevelRing,
              .radius = {0.2f, 0.35f},
              .lifetime = {0.4f, 0.7f},
              .speed = {0.4f, 1.2f},
              .size = {0.18f, 0.36f},
              .startColor = kSparkleYellow,
              .sizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0}}});
    // Ripple in reverse: each ring shrinks from 2 to 0.2, which reads as a pull inward. At 4 a
    // second and a lifetime of 0.55, about two are visible at once. It hangs on the effect and not
    // on the grip, so it stays put while the wand waves.
    Emitting(effect.AddChild("Pull"), Sprite::Ring,
             {.duration = 1.4f,
              .rate = 4,
              .lifetime = {0.55f},
              .speed = {0},
              .size = {2},
              .startColor = Color::Rgb(0xE9C9FF),
              .sizeOverLife = {{0, 1}, {1, 0.1f}},
              .alphaOverLife = {{0, 0}, {0.4f, 0.9f}, {1, 0.4f}}});
    effect.AddComponent<animation::Animator>("Wand").defaultState = "Cast";
}

}  // namespace

// Pop is the only template with an ISetSeat component, so it alone takes on the colour of a seat.
VFXManager& AddEffectsManager() {
    auto& effects = SceneObject::Create("VFXManager").AddComponent<VFXManager>();
    effects.seatDisappearVFX = Template("Vanish", BuildVanish);
    effects.seatDisappearCompleteVFX = Template("Pop", BuildPop);
    effects.seatIceBreakVFX = Template("IceBreak", BuildIceBreak);
    effects.clockPrefab = Template("Clock", BuildClock);
    effects.magicWandPrefab = Template("MagicWand", BuildWand);
    return effects;
}

}  // namespace app::art
