#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Entity.h"

namespace engine {

/// Thrown on the use of an empty reference, or of one whose target has been destroyed.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("The reference is empty, or its target has been destroyed.") {}
};

/// A reference that cannot dangle: passed by value, false once its target is gone, and throwing if used then.
/// `T` is an entity, or an interface that an entity implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (target) _handle = AsEntity(*target).Identity();
    }

    template <class U>
        requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _handle(other.Identity()), _target(other.Get()) {}

    explicit operator bool() const { return _handle.IsAlive(); }

    /// The target, or null. The pointer is good for this frame only: never store it.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }

    T& operator*() const {
        if (!_handle.IsAlive()) throw DeadReference();
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle Identity() const { return _handle; }

    /// References are equal when they name the same target, alive or not.
    friend bool operator==(const Ref& a, const Ref& b) { return a._handle == b._handle; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    static const Entity& AsEntity(const T& target) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return target;
        } else {
            return dynamic_cast<const Entity&>(target);
        }
    }

    Handle _handle;
    T* _target = nullptr;
};

}  // namespace engine
