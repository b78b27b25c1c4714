/*
 * Keeps a Box2D world in line with the enabled colliders and moving bodies. A change to a
 * collider's set-up destroys its fixtures and marks it stale; Sync later makes new ones, or just
 * moves a static body when only the position differs. With moving bodies, a step syncs, lets Box2D
 * move them, places their objects, syncs again and then raises trigger events. The areas that
 * colliders leave or reach gather in one list, which tells triggers whether to search again.
 */
#include "engine/physics/World.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A pose that differs by less than this is rounding, not a change.
constexpr float kSamePose = 1e-3f;
/// Box2D cannot hold a polygon whose corners nearly meet, so a collider scaled below this has no shapes.
constexpr float kSmallestScale = 0.1f;
/// Nor can it cope with a body that is absurdly far out.
constexpr float kFarthest = 1e5f;

PerRun<World> world;

bool IsSame(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kSamePose;
}

void Include(std::optional<Bounds2>& area, Bounds2 part) {
    area = area ? Bounds2{glm::min(area->min, part.min), glm::max(area->max, part.max)} : part;
}

b2PolygonShape PlacedPolygon(const Shape& shape, const glm::mat2& axes, Vec2 offset) {
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    for (std::size_t i = 0; i < shape.corners.size(); ++i) {
        corners.at(i) = ToBox2d(offset + axes * (shape.center + shape.corners[i]));
    }
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(shape.corners.size()));
    return polygon;
}

b2CircleShape PlacedCircle(const Shape& shape, const glm::mat2& axes, Vec2 offset) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(offset + axes * shape.center);
    // Box2D has no ellipses, so the longer axis decides: radius 0.5 under axes of length 1 and 2
    // becomes 1.
    circle.m_radius = shape.radius * std::max(glm::length(axes[0]), glm::length(axes[1]));
    return circle;
}

}  // namespace

World& World::Current() {
    return *world;
}

World::World() {
    _collidesWith.fill(kAllLayers);
    _box2d.SetContactListener(this);
    _box2d.SetAllowSleeping(false);
}

Collider& World::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void World::Add(Collider& collider) {
    // Turns grow with each enabling, so appending keeps the list sorted by them, and a collider
    // that returns can be told from its former self.
    collider._turn = ++_lastTurn;
    collider._overlapping.clear();
    _colliders.push_back(&collider);
    Rebuild(collider);
}

void World::Remove(Collider& collider) {
    DestroyFixtures(collider);
    std::erase(_colliders, &collider);
}

// Leaves the collider without a body until the next sync. The stale mark matters: without it, Sync
// might keep the fixtures and try to move a body that is gone.
void World::Rebuild(Collider& collider) {
    DestroyFixtures(collider);
    collider._proxy.isStale = _hasStaleColliders = true;
}

void World::Add(Rigidbody& rigidbody) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2d(rigidbody.GroundPosition());
    definition.fixedRotation = true;
    definition.bullet = true;
    rigidbody._body = _box2d.CreateBody(&definition);
    _movingBodies.push_back(&rigidbody);
    for (Collider* collider : _colliders) {
        if (collider->Object().IsInside(rigidbody.Object())) Rebuild(*collider);
    }
}

void World::Remove(Rigidbody& rigidbody) {
    // Comes before DestroyBody, which frees the body's fixtures and would leave these colliders
    // with dangling pointers.
    for (Collider* collider : _colliders) {
        if (collider->_proxy.carrier == &rigidbody) Rebuild(*collider);
    }
    _box2d.DestroyBody(std::exchange(rigidbody._body, nullptr));
    std::erase(_movingBodies, &rigidbody);
}

void World::SetLayersCollide(int first, int second, bool doCollide) {
    for (const auto& [layer, other] : {std::pair{first, second}, std::pair{second, first}}) {
        const LayerMask bit = LayerMask{1} << other;
        _collidesWith.at(layer) = doCollide ? _collidesWith.at(layer) | bit : _collidesWith.at(layer) & ~bit;
    }
    // Masks are baked into the fixtures, so a new rule takes new fixtures.
    for (Collider* collider : _colliders) Rebuild(*collider);
}

void World::Sync() {
    // Bodies go first, so that the bounds noted for their colliders are those of the new place.
    for (Rigidbody* rigidbody : _movingBodies) rigidbody->FollowObject();
    for (Collider* collider : _colliders) {
        const Collider::Proxy& proxy = collider->_proxy;
        const SceneObject& object = collider->Object();
        if (proxy.isStale || proxy.layer != object.Layer() || proxy.poseVersion != object.PoseVersion()) {
            Sync(*collider);
            NoteChange(*collider);
        }
    }
    _hasStaleColliders = false;
}

void World::Sync(Collider& collider) {
    const SceneObject& object = collider.Object();
    const Mat4& pose = object.LocalToWorld();
    const Vec2 position = glm::clamp(OnGround(object.Position()), -kFarthest, kFarthest);
    const glm::mat2 axes(OnGround(Vec3(pose[0])), OnGround(Vec3(pose[2])));
    const Ref<Rigidbody> nearest = _movingBodies.empty() ? nullptr : object.GetComponentInParent<Rigidbody>();
    // A nearest Rigidbody without a body, being kinematic or disabled, leaves the collider on a
    // static body of its own, even if a moving one sits further up.
    Rigidbody* carrier = nearest && nearest->_body ? nearest.Get() : nullptr;
    // With the carrier at (2, 0) and the collider at (3, 1), the shapes are built (1, 1) away from
    // the body's position.
    const Vec2 offset = carrier ? position - carrier->GroundPosition() : Vec2();

    Collider::Proxy& proxy = collider._proxy;
    proxy.poseVersion = object.PoseVersion();
    // Updated even when the fixtures stay, as they hold no heights. At y = 2 with a vertical scale
    // of 3, a range of 0 to 1 becomes 2 to 5.
    proxy.worldHeight = {pose[3].y + pose[1].y * collider._height.bottom, pose[3].y + pose[1].y * collider._height.top};
    // Compared with what the fixtures were built from, not with the last sync, so small drifts add
    // up until they force a rebuild.
    const bool keepsFixtures = !proxy.isStale && proxy.layer == object.Layer() && proxy.carrier == carrier &&
                               IsSame(proxy.offset, offset) && IsSame(proxy.axes[0], axes[0]) &&
                               IsSame(proxy.axes[1], axes[1]);
    if (keepsFixtures) {
        if (!carrier) proxy.body->SetTransform(ToBox2d(position), 0);
        return;
    }

    DestroyFixtures(collider);
    b2BodyDef standing;
    standing.position = ToBox2d(position);
    proxy.body = carrier ? carrier->_body : _box2d.CreateBody(&standing);
    proxy.carrier = carrier;
    proxy.axes = axes;
    proxy.offset = offset;
    proxy.layer = object.Layer();
    proxy.isStale = false;
    BuildFixtures(collider);
}

void World::BuildFixtures(Collider& collider) {
    Collider::Proxy& proxy = collider._proxy;
    // Negated so that a determinant that is not a number also ends here. Axes scaled to 0.05 each
    // give 0.0025, below 0.01, and the collider gets no fixtures.
    if (!(std::abs(glm::determinant(proxy.axes)) >= kSmallestScale * kSmallestScale)) return;

    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    definition.density = 1;
    definition.friction = 0;
    definition.filter.categoryBits = static_cast<uint16>(1 << proxy.layer);
    // Box2D needs both masks to agree, so an empty one keeps triggers out of contacts.
    definition.filter.maskBits = collider._isTrigger ? 0 : static_cast<uint16>(_collidesWith.at(proxy.layer));
    const auto add = [&](const b2Shape& placed) {
        definition.shape = &placed;
        proxy.fixtures.push_back(proxy.body->CreateFixture(&definition));
    };
    for (const Shape& shape : collider._shapes) {
        if (shape.corners.empty()) {
            add(PlacedCircle(shape, proxy.axes, proxy.offset));
        } else {
            add(PlacedPolygon(shape, proxy.axes, proxy.offset));
        }
    }
}

// A carrier's body belongs to its Rigidbody and may hold fixtures of other colliders, so just this
// collider's are taken off it. A body of its own is destroyed whole.
void World::DestroyFixtures(Collider& collider) {
    Collider::Proxy& proxy = collider._proxy;
    if (proxy.carrier) {
        for (b2Fixture* fixture : proxy.fixtures) proxy.body->DestroyFixture(fixture);
    } else if (proxy.body) {
        _box2d.DestroyBody(proxy.body);
    }
    proxy.fixtures.clear();
    proxy.body = nullptr;
    proxy.carrier = nullptr;
    NoteChange(collider);
}

void World::NoteChange(Collider& collider) {
    std::optional<Bounds2>& bounds = collider._proxy.bounds;
    // Both the area left and the area reached are recorded, so that triggers at either end search
    // again.
    if (bounds) _changedAreas.push_back(*std::exchange(bounds, {}));
    for (const b2Fixture* fixture : collider._proxy.fixtures) {
        Include(bounds, {FromBox2d(fixture->GetAABB(0).lowerBound), FromBox2d(fixture->GetAABB(0).upperBound)});
    }
    if (bounds) _changedAreas.push_back(*bounds);
}

// Box2D sees just the ground plane, so a pair that meets there at different heights is switched
// off here, for the current step. Prisms from 0 to 1 and from 1 to 2 still collide, as touching
// counts.
void World::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const HeightRange first = ColliderOf(*contact->GetFixtureA())._proxy.worldHeight;
    contact->SetEnabled(first.Overlaps(ColliderOf(*contact->GetFixtureB())._proxy.worldHeight));
}

void World::Step() {
    if (_hasStaleColliders || !_movingBodies.empty()) Sync();
    // Taken after the sync, which may have moved bodies, and before Box2D moves them; Show blends
    // from here.
    for (Rigidbody* rigidbody : _movingBodies) rigidbody->_stepStart = FromBox2d(rigidbody->_body->GetPosition());
    _box2d.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    ShowBodies(1);
    // Colliders that ride on a moving body without being part of it.
    if (!_movingBodies.empty()) Sync();
    RaiseTriggerEvents();
}

void World::ShowBodies(float fraction) {
    for (Rigidbody* rigidbody : _movingBodies) rigidbody->Show(fraction);
}

}  // namespace engine::physics
