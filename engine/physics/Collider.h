#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

class b2Body;
class b2Fixture;

namespace engine::physics {

class Rigidbody;

/// Upright prisms that follow their object's pose and layer. Under a moving `Rigidbody` they are part of that body;
/// otherwise they stand firm. A trigger stops nothing and reports what overlaps it, other triggers included.
class Collider final : public Component {
public:
    Collider(std::vector<Shape> shapes, HeightRange height) : _shapes(std::move(shapes)), _height(height) {}

    /// Raised on a trigger after a physics step, with the other collider: once when an overlap begins, and on every
    /// step while it lasts. Colliders take their turns in the order in which they were enabled.
    Event<Ref<Collider>> OnTriggerEnter;
    Event<Ref<Collider>> OnTriggerStay;

    const std::vector<Shape>& Shapes() const { return _shapes; }
    HeightRange Height() const { return _height; }

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    void Fields(FieldTable& table) override { table.AddComputed("isTrigger", _isTrigger); }

private:
    friend class World;

    struct Contact {
        Ref<Collider> other;
        /// Differs from the other's once that has been switched off and on.
        std::uint64_t turn;
    };

    /// What the world last made of this collider.
    struct Proxy {
        b2Body* body = nullptr;
        /// The moving body that holds the fixtures; without one, `body` is the collider's own.
        Rigidbody* carrier = nullptr;
        std::vector<b2Fixture*> fixtures;
        glm::mat2 axes;
        Vec2 offset;
        /// On the ground plane, as of the last sync.
        std::optional<Bounds2> bounds;
        HeightRange worldHeight;
        std::uint32_t poseVersion = 0;
        int layer = 0;
        bool isStale = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Shape> _shapes;
    HeightRange _height;
    bool _isTrigger = false;
    Proxy _proxy;
    std::uint64_t _turn = 0;
    /// What overlapped this trigger after the last step.
    std::vector<Contact> _overlapping;
};

}  // namespace engine::physics
