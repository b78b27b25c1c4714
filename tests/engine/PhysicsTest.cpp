/*
 * Places colliders, runs frames or casts rays, and compares where bodies stop and what is hit with
 * distances worked out from the shapes. Shapes lie flat in x and z and get their vertical extent
 * from a separate height range. A mover and a block each reach one unit from their middle in x and
 * z, so they touch at a distance of two.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Frames.h"
#include "tests/support/Matchers.h"

namespace engine::physics {
namespace {

using testing::ElementsAre;
using testing::IsNear;
using testing::RunFrames;
using testing::RunSeconds;

Collider& Place(const std::string& name, Vec3 position, const Shape& shape, HeightRange height = {}) {
    SceneObject& object = SceneObject::Create(name);
    object.SetPosition(position);
    return object.AddComponent<Collider>(std::vector{shape}, height);
}

// The box is given by half its size, so it is two units wide, and the default height range makes
// it one unit high.
Collider& Block(const std::string& name, Vec3 position) {
    return Place(name, position, Shape::Box({}, Vec2(1)));
}

/// A moving body whose collider, two units across, sits on a child object.
Rigidbody& Mover(Vec3 position, Vec3 velocity) {
    SceneObject& object = SceneObject::Create("Mover");
    object.SetPosition(position);
    object.AddChild("Hull").AddComponent<Collider>(std::vector{Shape::Octagon({}, 1, 0.3f)}, HeightRange{});
    auto& body = object.AddComponent<Rigidbody>();
    body.SetKinematic(false);
    body.SetVelocity(velocity);
    return body;
}

TEST(Physics, AFastBodyStopsAtAThinWallAndSlidesAlongIt) {
    Place("Wall", {5, 0, 0}, Shape::Box({}, {0.05f, 100}));
    // In a sixtieth of a second the body covers 1.5 units, far more than the wall's thickness of
    // 0.1, so comparing end positions alone could miss it. It rests at 5 - 0.05 - 1 = 3.95 and
    // keeps only its speed along the wall.
    const Rigidbody& body = Mover({0, 0.2f, 0}, {90, 7, 10});
    RunSeconds(1);

    EXPECT_NEAR(body.Object().Position().x, 3.95f, 0.03f);
    EXPECT_FLOAT_EQ(body.Object().Position().y, 0.2f);
    EXPECT_NEAR(body.Object().Position().z, 10, 0.25f);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 0, 10)));
}

TEST(Physics, OnlySolidCollidersOfMeetingLayersAndHeightsBlock) {
    // Each obstacle before the wall lacks one thing that blocking needs, so the body gets as far
    // as 24 - 1 - 1 = 22.
    SetLayersCollide("Default", "Ghost", false);
    Block("Other layer", {4, 0, 0}).Object().SetLayer(Layers::Index("Ghost"));
    Block("Trigger", {8, 0, 0}).SetTrigger(true);
    Block("Overhead", {12, 3, 0});
    Block("Switched off", {16, 0, 0}).SetEnabled(false);
    Block("Scaled away", {20, 0, 0}).Object().SetLocalScale(0);
    Block("Wall", {24, 0, 0});
    const Rigidbody& body = Mover({}, {30, 0, 0});
    RunSeconds(1);

    EXPECT_NEAR(body.Object().Position().x, 22, 0.03f);
}

TEST(Physics, ABodyEscapesFromAnOverlapAndFollowsItsObjectWhenPlaced) {
    Block("Wall", {1.2f, 0, 0});
    Rigidbody& body = Mover({}, {});
    RunSeconds(0.5);
    // The block begins at x = 0.2, so the body is pushed out to 0.2 - 1.
    EXPECT_NEAR(body.Object().Position().x, -0.8f, 0.03f);

    body.Object().SetPosition({10, 0, 10});
    RunSeconds(0.1);
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(10, 0, 10)));

    body.SetKinematic(true);
    body.SetVelocity({5, 0, 0});
    RunSeconds(0.1);
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(10, 0, 10)));
    // The collider has followed the object: the ray meets it one unit before x = 10.
    EXPECT_NEAR(Raycast({{0, 0.5f, 10}, kRight})->distance, 9, 1e-3f);
}

TEST(Physics, AnInterpolatedBodyMovesTheSameDistanceInEveryFrame) {
    Rigidbody& body = Mover({}, {6, 0, 0});
    body.SetInterpolated(true);
    // Lets interpolation settle first. After that a speed of 6 makes 0.1 per frame at 60 frames
    // per second.
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Object().Position().x;
        RunFrames(1);
        EXPECT_NEAR(body.Object().Position().x - before, 0.1f, 1e-3f) << "frame " << frame;
    }
}

TEST(Physics, RaysMeetPrismsInThreeDimensions) {
    Block("Box", {});
    Place("Post", {5, 0, 0}, Shape::Circle({}, 0.5f), {0, 2});
    Block("Trigger", {3, 0, 0}).SetTrigger(true);

    struct Case {
        Ray ray;
        std::string name;
        float distance;
    };
    // Distances are in world units even when the direction is not of unit length, and triggers are
    // passed over. The slanting ray from z = -3 comes down to the box's top, y = 1, at z = 0 after
    // five units; the one from z = -1 is already at z = 2 by then.
    for (const auto& [ray, name, distance] : {
             Case{{{-3, 0.5f, 0}, kRight * 7.0f}, "Box", 2},
             Case{{{0, 0.5f, 0}, kRight}, "Post", 4.5f},  // starts inside the box
             Case{{{-3, 1.5f, 0}, kRight}, "Post", 7.5f},
             Case{{{5.2f, 9, 0}, -kUp}, "Post", 7},
             Case{{{0, 5, -3}, {0, -4, 3}}, "Box", 5},
             Case{{{0, 5, -1}, {0, -4, 3}}, "", 0},  // over the box's outline only while above it
             Case{{{-3, 0.5f, 0}, -kRight}, "", 0},
         }) {
        const std::optional<Hit> hit = Raycast(ray);
        EXPECT_EQ(hit ? hit->collider->Object().Name() : "", name) << "from x " << ray.origin.x;
        EXPECT_NEAR(hit ? hit->distance : 0, distance, 1e-3f);
    }
    EXPECT_FALSE(Raycast({{-3, 0.5f, 0}, kRight}, 1.9f));
    EXPECT_FALSE(Raycast({{-3, 0.5f, 0}, kRight}, kFar, Layers::Mask({"Other"})));
}

TEST(Physics, ASphereHitsWhatARayJustMisses) {
    Block("Start", {-4, 0, 1});
    Block("Box", {});
    // The origin lies within Start, which the cast must pass over. The ray misses the box's side
    // at z = 1 by 0.05, but a sphere of radius 0.1 touches the corner about 0.087 before x = -1,
    // so after 2.91.
    const Ray grazing{{-4, 0.5f, 1.05f}, kRight};

    EXPECT_FALSE(Raycast(grazing));
    const std::optional<Hit> hit = SphereCast(grazing, 0.1f, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Box");
    EXPECT_NEAR(hit->distance, 2.91f, 0.02f);
}

TEST(Physics, CollidersFollowTheHierarchyOnceSynced) {
    SceneObject& parent = SceneObject::Create("Parent");
    Place("Bar", {}, Shape::Box({1, 0}, {1, 0.5f})).Object().SetParent(parent);
    RunFrames(2);

    parent.SetPosition({0, 0, -1});
    parent.SetRotation(FromYaw(90));
    parent.SetLocalScale({3, 1, 1});
    // No frame runs after the move, so the colliders have to be brought up to date by hand. The
    // bar's two units are stretched to six and turned towards negative z, so it reaches from -1 to
    // -7.
    SyncTransforms();
    EXPECT_THAT(Raycast({{0, 0.5f, -20}, kForward})->point, IsNear(Vec3(0, 0.5f, -7)));
}

TEST(Physics, TriggersReportOverlapsOneAtATimeInAFixedOrder) {
    std::vector<std::string> entered;
    int stays = 0;
    Collider& sensor = Block("Sensor", {});
    sensor.SetTrigger(true);
    Block("First", {1.5f, 0, 0}).SetTrigger(true);
    Block("Second", {-1.5f, 0, 0});
    const Ref<Collider> doomed = Block("Doomed", {0, 0, 1.5f});
    Collider& late = Block("Late", {0, 0, -9});
    sensor.OnTriggerEnter.Add(sensor, [&](Ref<Collider> other) {
        entered.push_back(other->Object().Name());
        // Destroying it during the first report must keep it from being reported afterwards. The
        // reference is empty from then on, so later reports skip this.
        if (doomed) DestroyImmediately(doomed->Object());
    });
    sensor.OnTriggerStay.Add(sensor, [&](Ref<Collider> /*other*/) { ++stays; });

    RunFrames(7);
    EXPECT_THAT(entered, ElementsAre("First", "Second"));
    EXPECT_EQ(stays, 2 * 5);

    // Frames at each place let the departure be noticed, so that coming back counts as a new
    // entry.
    for (const float z : {-1.5f, -9.0f, -1.5f}) {
        late.Object().SetPosition({0, 0, z});
        RunFrames(2);
    }
    EXPECT_THAT(entered, ElementsAre("First", "Second", "Late", "Late"));
}

}  // namespace
}  // namespace engine::physics
