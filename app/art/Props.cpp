/*
 * Models the key, the hammer and the bomb, and adds them to a parent with the darkening that the
 * caller picks. The meshes layer a wider, lower shape under a smaller one, which gives each prop
 * an outline that does not depend on what is behind it. The bomb is modelled with radius 1 and
 * scaled as a whole, whereas its label is a separate child of the parent and is sized by hand.
 */
#include "app/art/Props.h"

#include "game/gameplay/effects/Rotate.h"

namespace app::art {
namespace {

// In the units of the unscaled bomb. The fuse in MakeBomb starts at (0.5, 0.3, 0.62), is 0.8 long
// and ends near (0.99, 0.51, 1.22), so the spark sits just above its end. Moving or turning the
// fuse means moving this too.
constexpr Vec3 kFuseTip{0.98f, 0.6f, 1.22f};

/// A white plate under the key sets it off from a settler of any colour.
MeshPtr MakeKey() {
    const std::vector<Vec2> blade{{-0.08f, 0.1f},  {-0.08f, -0.56f}, {0.29f, -0.56f}, {0.29f, -0.42f}, {0.08f, -0.42f},
                                  {0.08f, -0.35f}, {0.24f, -0.35f},  {0.24f, -0.22f}, {0.08f, -0.22f}, {0.08f, 0.1f}};
    // Follows the blade with a margin of 0.06, and bridges the gaps between the teeth.
    const std::vector<Vec2> backing{{-0.14f, 0.1f},  {-0.14f, -0.62f}, {0.35f, -0.62f},
                                    {0.33f, -0.16f}, {0.14f, -0.16f},  {0.14f, 0.1f}};
    return MeshBuilder()
        .Paint(kSnow)
        .Polygon(backing, 0)
        .Paint(Dyed())
        .Extrude(blade, 0.12f, 0.035f, 1)
        .At({0, 0, 0.3f})
        .Lathe({{0.3f, 0}, {0.25f, 0.13f}, {0.14f, 0.13f}, {0.1f, 0}}, 12)
        .Paint(kSnow)
        .Lathe({{0.36f, 0}, {0, 0}}, 12)
        .Build();
}

MeshPtr MakeHammer() {
    return MeshBuilder()
        .At({0, 0, -0.12f})
        .Paint(Fixed(0x5A3116))
        .RoundedBox({0.28f, 0.06f, 1}, 0.12f, 1)
        .Paint(Fixed(0xF2B264))
        .RoundedBox({0.18f, 0.16f, 0.9f}, 0.08f, 1)
        .At({0, 0.05f, 0.32f})
        .Paint(kNavy)
        .RoundedBox({0.84f, 0.12f, 0.5f}, 0.15f, 1)
        .Paint(kSteel)
        .RoundedBox({0.74f, 0.3f, 0.4f}, 0.12f)
        .Build();
}

/// Of radius 1. A white and a red ring set it off from a dark pit.
MeshPtr MakeBomb() {
    return MeshBuilder()
        .Paint(kSnow)
        .Lathe({{1.3f, 0}, {1.12f, 0.02f}}, 16)
        .Paint(Fixed(0xFF4D52))
        .Lathe({{1.16f, 0}, {0.95f, 0.12f}}, 16)
        .Paint(kWhite)
        .Lathe({{1, 0.05f, Fixed(0x1E2145)},
                {0.9f, 0.44f, Fixed(0x3A3F6E)},
                {0.62f, 0.79f, Fixed(0x59609C)},
                {0, 1, Fixed(0x3A3F6E)}},
               16)
        .At({0.5f, 0.3f, 0.62f}, {75, 39, 0})
        .Paint(kSteel)
        .Lathe({{0.28f, 0}, {0.28f, 0.36f}, {0.2f, 0.42f}, {0, 0.42f}}, 8)
        .Paint(Fixed(0xF2D7A0))
        .Lathe({{0.08f, 0.4f}, {0.08f, 0.8f}}, 4)
        .Build();
}

MeshPtr MakeSpark() {
    return MeshBuilder()
        .Paint(Fixed(0xFF7A1F))
        .Polygon(render::Star(5, 0.42f, 0.2f), 0)
        .Paint(Fixed(0xFFF27A))
        .Polygon(render::Star(5, 0.25f, 0.12f), 0.03f)
        .Build();
}

}  // namespace

SceneObject& AddKey(SceneObject& parent, Darkens darkens) {
    MeshRenderer& key = AddModel(parent, "Key", Shared<MakeKey>(), PropMaterial(darkens));

    // A key is given a seat's material, but must not darken with the seats when a settler holds it.
    key.overrides.SetVector("_Darkening", PropMaterial(darkens)->GetVector("_Darkening"));
    return key.Object();
}

SceneObject& AddHammer(SceneObject& parent, Darkens darkens) {
    return AddModel(parent, "Hammer", Shared<MakeHammer>(), PropMaterial(darkens)).Object();
}

SceneObject& AddBomb(SceneObject& parent, float radius, Darkens darkens) {
    constexpr float kSparkDegreesPerSecond = 420;
    SceneObject& bomb = AddModel(parent, "Bomb", Shared<MakeBomb>(), PropMaterial(darkens)).Object();
    bomb.SetLocalScale(radius);
    // A child of the bomb, so the scale set above applies to the place and size of the spark as
    // well.
    SceneObject& spark = AddModel(bomb, "Spark", Shared<MakeSpark>(), PropMaterial(darkens), kFuseTip).Object();
    spark.AddComponent<Rotate>().speed = kSparkDegreesPerSecond;
    return bomb;
}

ui::Text& AddBombLabel(SceneObject& parent, float radius) {
    // The parent is not scaled by the radius, so each measure is multiplied by it here. For a
    // radius of 0.5 the label lies at 0.525, just clear of the dome's top at 0.5.
    return AddLabel(parent, {0, radius * 1.05f, 0}, radius * 1.2f, radius * 1.9f);
}

}  // namespace app::art
