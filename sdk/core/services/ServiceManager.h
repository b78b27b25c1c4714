#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// Services by the type that they are asked for. Each is an entity, and counts as absent once it has been destroyed.
/// The first registration of a type stays.
class ServiceManager {
public:
    /// Registers a service that something else owns, such as a component.
    template <class T>
    ServiceManager& Register(Ref<T> service) {
        Add(typeid(T), {service.Identity(), service, nullptr});
        return *this;
    }

    /// Registers a service and keeps it alive.
    template <class T>
    ServiceManager& Register(std::shared_ptr<T> service) {
        const Ref<T> ref = service.get();
        Add(typeid(T), {ref.Identity(), ref, std::move(service)});
        return *this;
    }

    /// For an object whose type is known only at run time. Throws when it is not a `T`.
    template <class T>
    ServiceManager& Register(std::type_identity<T> /*type*/, Ref<Entity> object) {
        const Ref<T> service = object.As<T>();
        if (!service) throw std::invalid_argument("Type of service does not match type of service interface");
        return Register<T>(service);
    }

    template <class T>
    Ref<T> TryGet() const {
        const auto found = _services.find(typeid(T));
        return found == _services.end() ? nullptr : std::any_cast<Ref<T>>(found->second.ref);
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const {
        const Ref<T> service = TryGet<T>();
        if (!service) ThrowNotRegistered("ServiceManager.Get", typeid(T));
        return *service;
    }

    std::vector<Ref<Entity>> RegisteredServices() const;

    [[noreturn]] static void ThrowNotRegistered(std::string_view operation, const std::type_info& type);

private:
    struct Entry {
        Handle identity;
        std::any ref;
        std::shared_ptr<void> ownership;
    };

    void Add(const std::type_info& type, Entry entry);

    std::unordered_map<std::type_index, Entry> _services;
};

}  // namespace Kivra
