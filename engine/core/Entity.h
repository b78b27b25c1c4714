#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Entity;

/// Names an entity without keeping it alive. An index is reused, but never with the same generation.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// The entity, or null once it has gone.
    Entity* Target() const;
    bool IsAlive() const { return Target() != nullptr; }
    auto operator<=>(const Handle&) const = default;
};

/// Anything that a `Ref` can name and that can own work. Its references turn false, and its work ends, when it goes.
class Entity {
public:
    Entity();
    /// A copy is an entity of its own.
    Entity(const Entity& /*other*/) : Entity() {}
    Entity& operator=(const Entity& /*other*/) { return *this; }  // NOLINT(cert-oop54-cpp)
    virtual ~Entity();

    Handle Identity() const { return _handle; }

    /// What logs and the inspector call it.
    virtual std::string Describe() const;

protected:
    /// Ends the identity ahead of the destructor.
    void Expire();
    /// Ends the identity and takes a new one.
    void RenewIdentity();

private:
    Handle _handle;
};

}  // namespace engine
