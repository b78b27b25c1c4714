#pragma once

#include <algorithm>
#include <concepts>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "sdk/core/events/EventBinding.h"
#include "sdk/core/events/IEvent.h"

namespace Kivra {

/// The subscribers of the event type `T`. A raise calls them at once, and no failure of theirs reaches the raiser.
template <std::derived_from<IEvent> T>
class EventBus {
public:
    using Binding = Ref<IEventBinding<T>>;

    static void Register(Binding binding) {
        std::erase(*_bindings, nullptr);
        if (!IsRegistered(binding)) _bindings->push_back(binding);
    }

    static void Deregister(Binding binding) { std::erase(*_bindings, binding); }

    /// A binding that is added on the way waits for the next raise; one that is removed is skipped.
    static void Raise(const T& event) {
        const std::vector<Binding> snapshot = *_bindings;
        for (const Binding& binding : snapshot) {
            if (!IsRegistered(binding)) continue;
            if (binding) Call("event handler", binding->OnEvent(), event);
            if (binding) Call("no-args event handler", binding->OnEventNoArgs());
        }
    }

    static void Clear() {
        Log::Info("Clearing {} bindings", ShortTypeName<T>());
        _bindings->clear();
    }

private:
    static bool IsRegistered(const Binding& binding) { return std::ranges::count(*_bindings, binding) > 0; }

    static void Call(std::string_view kind, const auto& handlers, const auto&... args) {
        try {
            handlers(args...);
        } catch (const std::exception& error) {
            Log::Error("Error in {} for {}: {}\n{}", kind, ShortTypeName<T>(), error.what(), TypeName(typeid(error)));
        }
    }

    static inline PerRun<std::vector<Binding>> _bindings;
};

/// The same operations, with the event type taken from the argument.
namespace IEventExtension {

template <class T>
void Listen(IEventBinding<T>& binding) {
    EventBus<T>::Register(binding);
}

template <class T>
void UnListen(IEventBinding<T>& binding) {
    EventBus<T>::Deregister(binding);
}

template <class T>
void Raise(const T& event) {
    EventBus<T>::Raise(event);
}

}  // namespace IEventExtension
}  // namespace Kivra
