/*
 * Answers casts and finds what overlaps triggers, with Box2D's broad phase supplying the
 * candidates for closer tests. Rays are tested in three dimensions, by cutting their line down to
 * the stretch inside a prism; spheres and overlaps are tested on the ground plane, with heights
 * compared apart. Trigger events are listed first and raised afterwards, so that listeners cannot
 * change the world's lists while they are walked.
 */
#include "engine/physics/World.h"

#include <algorithm>
#include <limits>

#include <box2d/b2_distance.h>

namespace engine::physics {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The stretch of a line that lies inside something, in distances along the line.
struct Stretch {
    float enter = -kInfinity;
    float leave = kInfinity;

    /// Keeps the part where `height + distance * slope` is at most 0.
    void Clip(float height, float slope) {
        // Where the height falls, the line comes in at the zero crossing; where it rises, it goes
        // out there. Height 2 and slope -1 give an entry at 2. A level line is left as it is or,
        // when outside, loses everything.
        if (slope < 0) {
            enter = std::max(enter, -height / slope);
        } else if (slope > 0) {
            leave = std::min(leave, -height / slope);
        } else if (height > 0) {
            leave = -kInfinity;
        }
    }
};

// Clips the line against the half plane behind each edge, as the normals point outwards. For a
// square from -1 to 1, a ray along the x axis from -3 enters at 2 and leaves at 4.
Stretch InsidePolygon(const b2PolygonShape& polygon, Vec2 origin, Vec2 direction) {
    Stretch inside;
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 normal = FromBox2d(polygon.m_normals[i]);
        inside.Clip(glm::dot(normal, origin - FromBox2d(polygon.m_vertices[i])), glm::dot(normal, direction));
    }
    return inside;
}

// Solves the quadratic for the two crossings of the circle. The direction is the ground part of a
// ray, so `a` is below 1 for a slanted one, and dividing by it keeps distances along the ray
// itself.
Stretch InsideCircle(const b2CircleShape& circle, Vec2 origin, Vec2 direction) {
    constexpr Stretch kNowhere{kInfinity, -kInfinity};
    const Vec2 fromCenter = origin - FromBox2d(circle.m_p);
    const float a = glm::dot(direction, direction);
    const float halfB = glm::dot(fromCenter, direction);
    const float c = glm::dot(fromCenter, fromCenter) - circle.m_radius * circle.m_radius;
    if (a == 0) return c <= 0 ? Stretch{} : kNowhere;
    const float discriminant = halfB * halfB - a * c;
    if (discriminant < 0) return kNowhere;
    return {(-halfB - std::sqrt(discriminant)) / a, (-halfB + std::sqrt(discriminant)) / a};
}

std::optional<float> RayDistance(const b2Fixture& fixture, HeightRange height, Ray ray) {
    const Vec2 origin = OnGround(ray.origin) - FromBox2d(fixture.GetBody()->GetPosition());
    const Vec2 direction = OnGround(ray.direction);
    const b2Shape& shape = *fixture.GetShape();
    Stretch inside = shape.GetType() == b2Shape::e_circle
                         ? InsideCircle(static_cast<const b2CircleShape&>(shape), origin, direction)
                         : InsidePolygon(static_cast<const b2PolygonShape&>(shape), origin, direction);
    // Top and bottom cut the stretch further: a ray from height 5 straight down onto a prism from
    // 0 to 1 enters at 4 and leaves at 5.
    inside.Clip(ray.origin.y - height.top, ray.direction.y);
    inside.Clip(height.bottom - ray.origin.y, -ray.direction.y);
    // A negative entry means that the ray starts inside the prism or past it.
    if (inside.enter < 0 || inside.enter > inside.leave) return std::nullopt;
    return inside.enter;
}

std::optional<float> SphereDistance(const b2Fixture& fixture, HeightRange height, Ray ray, float radius, float reach) {
    // The sphere travels level, so checking its height at the start is enough; it counts as an
    // upright cylinder.
    if (!height.Overlaps({ray.origin.y - radius, ray.origin.y + radius})) return std::nullopt;
    b2CircleShape sphere;
    sphere.m_radius = radius;
    b2ShapeCastInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&sphere, 0);
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.Set(ToBox2d(OnGround(ray.origin)), 0);
    input.translationB = ToBox2d(OnGround(ray.direction) * reach);
    b2ShapeCastOutput output;
    // A shape that the sphere overlaps at the start is passed over, as with rays.
    if (b2TestOverlap(fixture.GetShape(), 0, &sphere, 0, input.transformA, input.transformB)) return std::nullopt;
    if (!b2ShapeCast(&output, &input)) return std::nullopt;
    return output.lambda * reach;
}

bool AreTouching(const Bounds2& a, const Bounds2& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool AreTouching(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetAABB(0), b.GetAABB(0)) &&
           b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

}  // namespace

template <class Visit>
void World::ForEachFixtureIn(const b2AABB& box, Visit visit) {
    struct Callback final : b2QueryCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } callback(visit);
    _box2d.QueryAABB(&callback, box);
}

std::optional<Hit> World::Cast(Ray ray, float radius, float reach, LayerMask layers) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) return std::nullopt;
    // Stale colliders have lost their fixtures and would be missed. Objects that have merely moved
    // do not cause a sync here; SyncTransforms is for those.
    if (_hasStaleColliders) Sync();

    const Vec2 from = OnGround(ray.origin);
    const Vec2 to = OnGround(ray.At(reach));
    const b2AABB swept{ToBox2d(glm::min(from, to) - radius), ToBox2d(glm::max(from, to) + radius)};
    std::optional<Hit> nearest;
    ForEachFixtureIn(swept, [&](b2Fixture& fixture) {
        Collider& collider = ColliderOf(fixture);
        if (collider._isTrigger || !Layers::Contains(layers, collider._proxy.layer)) return;
        const HeightRange height = collider._proxy.worldHeight;
        const std::optional<float> distance =
            radius > 0 ? SphereDistance(fixture, height, ray, radius, reach) : RayDistance(fixture, height, ray);
        if (distance && *distance <= (nearest ? nearest->distance : reach)) {
            nearest = Hit{collider, *distance, ray.At(*distance)};
        }
    });
    return nearest;
}

// Leaves in `_found` the distinct colliders that overlap the trigger, in the order of their turns.
// Trigger fixtures have an empty collision mask, so Box2D makes no contacts that could be used
// instead.
void World::FindOverlaps(Collider& trigger) {
    _found.clear();
    for (const b2Fixture* own : trigger._proxy.fixtures) {
        ForEachFixtureIn(own->GetAABB(0), [&](b2Fixture& fixture) {
            Collider& other = ColliderOf(fixture);
            const bool mayMeet = &other != &trigger &&
                                 Layers::Contains(_collidesWith[trigger._proxy.layer], other._proxy.layer) &&
                                 trigger._proxy.worldHeight.Overlaps(other._proxy.worldHeight);
            // Either side may have several fixtures, so the same pair can come up again.
            if (mayMeet && std::ranges::count(_found, &other) == 0 && AreTouching(*own, fixture)) {
                _found.push_back(&other);
            }
        });
    }
    std::ranges::sort(_found, {}, &Collider::_turn);
}

// Queues this step's overlaps of one trigger and remembers them for the next step. The search is
// skipped when nothing has changed near the trigger; its own moves count, as NoteChange records
// them too.
void World::ListOverlaps(Collider& trigger) {
    std::vector<Collider::Contact>& contacts = trigger._overlapping;
    const std::optional<Bounds2>& bounds = trigger._proxy.bounds;
    const auto isNear = [&](const Bounds2& area) { return AreTouching(*bounds, area); };
    if (bounds && std::ranges::none_of(_changedAreas, isNear)) {
        if (!trigger.OnTriggerStay.HasListeners()) return;
        for (const Collider::Contact& contact : contacts) _overlaps.push_back({trigger, contact.other, false});
        return;
    }

    FindOverlaps(trigger);
    for (Collider* other : _found) {
        // Contacts are matched by turn: if the other had turn 4 and came back from being switched
        // off with turn 9, it counts as new.
        _overlaps.push_back(
            {trigger, other, std::ranges::count(contacts, other->_turn, &Collider::Contact::turn) == 0});
    }
    contacts.clear();
    for (Collider* other : _found) contacts.push_back({other, other->_turn});
}

void World::RaiseTriggerEvents() {
    _overlaps.clear();
    for (Collider* collider : _colliders) {
        if (collider->_isTrigger) ListOverlaps(*collider);
    }
    // Cleared before the listeners run, so that changes noted because of them are kept for the
    // next step.
    _changedAreas.clear();

    // A listener may switch off or destroy the colliders of the overlaps that follow.
    const auto isLive = [](Ref<Collider> collider) { return collider && collider->IsActiveAndEnabled(); };
    for (const auto& [trigger, other, isNew] : _overlaps) {
        if (isNew && isLive(trigger) && isLive(other)) trigger->OnTriggerEnter.Raise(other);
        // Checked again, because the enter listener may itself have switched one of the two off.
        if (isLive(trigger) && isLive(other)) trigger->OnTriggerStay.Raise(other);
    }
}

}  // namespace engine::physics
