#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Owner.h"

namespace engine {

/// Names one subscription of one event; the default names none.
enum class ListenerId : int {};

/// A multicast callback. A raise calls the listeners that were present when it began, in order and each guarded,
/// except those whose owner has gone. Copying or assigning the record around an event leaves its listeners alone.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& /*other*/) {}
    Event& operator=(const Event& /*other*/) { return *this; }  // NOLINT(cert-oop54-cpp)
    ~Event() = default;

    ListenerId Add(Owner owner, Callback callback) { return Append({owner, {}, {}, std::move(callback)}); }

    /// Adds `target->method`, owned by the target. Adding it twice calls it twice.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(T* target, Method method) {
        return Append({Owner(target), {}, method, [target, method](Args... args) { (target->*method)(args...); }});
    }

    /// Removes the latest entry of `target->method`, if there is one.
    template <class Method>
    void Remove(const Entity* target, Method method) {
        if (!_listeners) return;
        const auto found = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const Listener& listener) {
            const Method* stored = std::any_cast<Method>(&listener.method);
            return listener.owner == Owner(target) && stored && *stored == method;
        });
        if (found != _listeners->rend()) Remove(found->id);
    }

    void Remove(ListenerId id) {
        Edit([id](List& list) { std::erase_if(list, [id](const Listener& each) { return each.id == id; }); });
    }

    void RemoveAll(Owner owner) {
        Edit([owner](List& list) { std::erase_if(list, [&](const Listener& each) { return each.owner == owner; }); });
    }

    void Clear() { _listeners.reset(); }

    bool HasListeners() const {
        return _listeners && std::ranges::any_of(*_listeners, &Owner::IsAlive, &Listener::owner);
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) Guarded("an event listener", [&] { listener.callback(args...); });
        }
    }

private:
    struct Listener {
        Owner owner;
        ListenerId id;
        std::any method;
        Callback callback;
    };
    using List = std::vector<Listener>;

    ListenerId Append(Listener listener) {
        const ListenerId id{++_lastId};
        listener.id = id;
        Edit([&](List& list) { list.push_back(std::move(listener)); });
        return id;
    }

    /// The list is copied only while a raise still holds it.
    template <class Change>
    void Edit(Change change) {
        if (_listeners.use_count() != 1) _listeners = std::make_shared<List>(_listeners ? *_listeners : List{});
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        change(*_listeners);
    }

    std::shared_ptr<List> _listeners;
    int _lastId = 0;
};

}  // namespace engine
