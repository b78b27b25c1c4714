#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// Whom a piece of pending work belongs to: a subscription, task or tween never runs again once its owner is gone.
/// Pass `this`, a `Ref` or a `Lifetime`.
class Owner {
public:
    Owner(const Entity& entity) : _handle(entity.Identity()) {}
    Owner(const Entity* entity) : Owner(*entity) {}
    template <class T>
    Owner(const Ref<T>& ref) : _handle(ref.Identity()) {}

    /// For work that refers to nothing which can go before the run ends.
    static Owner None() { return {}; }

    bool IsAlive() const { return _isNone || _handle.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Owner() : _isNone(true) {}

    Handle _handle;
    bool _isNone = false;
};

/// An owner that can start over: a member for whatever must drop all of its pending work in one call.
class Lifetime final : public Entity {
public:
    /// Ends all work bound so far. Work bound from now on lasts until the next renewal or the destructor.
    void Renew() { RenewIdentity(); }
};

}  // namespace engine
