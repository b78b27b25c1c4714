/*
 * Builds the two looks of a settler queue, a walled bay and a round tube. Each has a mesh of its
 * own, and AddQueueLook gives both the same shadow, spawn points and count badge. The caller gets
 * references to the badge's text and the two spawn points. The meshes and the spawn points share
 * one deck height, so settlers stand on the floor that is drawn.
 */
#include "app/art/ElevatorLook.h"

#include "app/art/figure/SettlerStaging.h"
#include "app/art/kit/Badge.h"
#include "app/art/kit/ContactShadow.h"

namespace app::art {
namespace {

constexpr Color kCasing = Fixed(0x7385C9);
constexpr Color kCasingTop = Fixed(0xB9C6F5);
constexpr Color kDeck = Fixed(0x39427F);
constexpr Color kBadgeColor = Color::Rgb(0x5568C4);
constexpr float kDeckHeight = 0.1f;

/// Smaller and further out than a seat's, to leave the settlers' faces clear.
constexpr float kBadgeSize = 0.85f;
constexpr Vec3 kBadgePlace{-0.76f, 1.3f, 0.56f};

/// Points along +z from its base.
std::vector<Vec2> Chevron(float halfWidth, float length) {
    return {{-halfWidth, 0}, {halfWidth, 0}, {0, length}};
}

MeshPtr MakeElevator() {
    // The path runs 0.5 from the centre and the profile's offsets push the wall outward from it:
    // 0.47 puts the outer face at 0.97 and 0.2 the inner face at 0.7. The points of an arc share
    // one position and differ in direction, so the offset is what rounds the corner. Both ends
    // stop at z 0.9, which leaves the front open.
    constexpr float kCorner = 0.5f;
    render::Path wall{{{-kCorner, 0.9f}, {-1, 0}}};
    std::ranges::copy(render::ArcPath({-kCorner, -kCorner}, 180, 270, 4), std::back_inserter(wall));
    std::ranges::copy(render::ArcPath({kCorner, -kCorner}, 270, 360, 4), std::back_inserter(wall));
    wall.push_back({{kCorner, 0.9f}, {1, 0}});

    MeshBuilder bay;
    bay.Sweep(wall, {{0.47f, 0, kDeck},
                     {0.46f, 0.5f, kCasing},
                     {0.39f, 0.62f, kCasingTop},
                     {0.28f, 0.62f, kCasingTop},
                     {0.22f, 0.5f, kCasing},
                     {0.2f, kDeckHeight, kDeck}});
    // Reaches 0.75 to each side, a little under the inner face of the wall at 0.7, so no gap shows
    // along the edge.
    bay.Paint(kDeck).Polygon(render::Rectangle({1.5f, 1.6f}), kDeckHeight);
    bay.At({0, 0, 0.82f}).Paint(kGold).RoundedBox({1.6f, kDeckHeight + 0.06f, 0.3f}, 0.06f, 1);
    for (const float x : {-0.8f, 0.8f}) {
        // The posts stand over the open ends of the wall, and are wider and taller than it, so its
        // cut profile stays hidden.
        bay.At({x, 0, 0.78f}).Paint(kCasingTop).Lathe({{0.19f, 0}, {0.19f, 0.56f}, {0.13f, 0.68f}, {0, 0.7f}}, 10);
    }
    bay.At({0, 0.02f, 1}).Paint(kGold).Extrude(render::RoundCorners(Chevron(0.42f, 0.34f), 0.1f, 1), 0.05f, 0.02f, 1);
    return bay.Build();
}

MeshPtr MakeTube() {
    constexpr Color kPipe = Fixed(0x2FBDB4);
    constexpr Color kPipeTop = Fixed(0x9CF2E4);
    constexpr Color kWell = Fixed(0x14566B);
    MeshBuilder tube;
    tube.Paint(kCasing).RoundedBox({1.9f, 0.08f, 1.9f}, 0.5f);
    // White replaces the casing's paint, since this profile brings a colour for each point.
    tube.Paint(kWhite).Lathe({{0.8f, 0, kWell},
                              {0.8f, 0.36f, kPipe},
                              {0.73f, 0.46f, kPipeTop},
                              {0.63f, 0.44f, kPipe},
                              {0.58f, kDeckHeight, kWell},
                              {0, kDeckHeight, kWell}},
                             20);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        tube.At(FromYaw(yaw) * Vec3(0, 0.1f, 0.84f), {0, yaw, 0})
            .Paint(kGold)
            .Extrude(Chevron(0.28f, 0.28f), 0.1f, 0.02f, 1);
    }
    return tube.Build();
}

render::MaterialPtr MakeBadgeMaterial() {
    return PlasticMaterial(kBadgeColor, Darkens::WithMap);
}

// The mesh, shadow and badge belong to the model, while the spawn points hang on the root. Both
// places are given as x and z on the deck.
ElevatorLook AddQueueLook(SceneObject& root, MeshPtr mesh, Vec2 front, Vec2 next) {
    const std::array<Vec2, 1> ownCell{};
    SceneObject& model = AddModel(root, "Model", std::move(mesh), PropMaterial(Darkens::WithMap)).Object();
    model.AddComponent<ContactShadow>(ownCell);

    auto& queue = root.AddComponent<CrampedQueue>();
    queue.front = AddJoint(root, "CurrentSpawnPos", {front.x, kDeckHeight, front.y});
    queue.next = AddJoint(root, "NextSpawnPos", {next.x, kDeckHeight, next.y});

    Badge& badge = AddBadge(model, ownCell, Shared<MakeBadgeMaterial>());
    // Set after AddBadge, in place of the size and position that it gave the badge.
    badge.size = kBadgeSize;
    badge.fromCellCenter = kBadgePlace;
    return {badge.text, queue.front, queue.next};
}

}  // namespace

ElevatorLook AddElevatorLook(SceneObject& root) {
    return AddQueueLook(root, Shared<MakeElevator>(), {0, 0.36f}, {0, -0.52f});
}

ElevatorLook AddTubeLook(SceneObject& root) {
    return AddQueueLook(root, Shared<MakeTube>(), {0, -0.06f}, {0.64f, 0.52f});
}

}  // namespace app::art
