#pragma once

#include <array>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

inline b2Vec2 ToBox2d(Vec2 point) {
    return {point.x, point.y};
}

inline Vec2 FromBox2d(b2Vec2 point) {
    return {point.x, point.y};
}

/// Mirrors the enabled colliders and moving bodies into Box2D. Internal to this folder.
///
/// No Box2D body ever turns: an object's rotation and scale are baked into its fixtures, which are made again when
/// those change. Whatever does not move by velocity is a static body, so Box2D reports no overlaps between such
/// things; triggers find theirs by queries.
class World final : private b2ContactListener {
public:
    static World& Current();

    World();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    void SetLayersCollide(int first, int second, bool doCollide);

    void Sync();
    void Step();
    void ShowBodies(float fraction);

    std::optional<Hit> Cast(Ray ray, float radius, float reach, LayerMask layers);

private:
    struct Overlap {
        Ref<Collider> trigger;
        Ref<Collider> other;
        bool isNew;
    };

    static Collider& ColliderOf(b2Fixture& fixture);

    void Sync(Collider& collider);
    void BuildFixtures(Collider& collider);
    void DestroyFixtures(Collider& collider);
    void NoteChange(Collider& collider);
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    template <class Visit>
    void ForEachFixtureIn(const b2AABB& box, Visit visit);
    void FindOverlaps(Collider& trigger);
    void ListOverlaps(Collider& trigger);
    void RaiseTriggerEvents();

    b2World _box2d{b2Vec2(0, 0)};
    std::vector<Collider*> _colliders;  // in the order of their turns
    std::vector<Rigidbody*> _movingBodies;
    std::array<LayerMask, Layers::kMaxCount> _collidesWith;
    std::uint64_t _lastTurn = 0;
    bool _hasStaleColliders = false;
    /// Where colliders have come, gone or moved since the last step. Only the triggers there look for overlaps again.
    std::vector<Bounds2> _changedAreas;

    // Kept between steps, so that a step allocates nothing.
    std::vector<Collider*> _found;
    std::vector<Overlap> _overlaps;
};

}  // namespace engine::physics
