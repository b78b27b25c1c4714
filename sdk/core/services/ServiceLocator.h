#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/services/ServiceManager.h"

namespace Kivra {

/// A registry of services on a scene object. A look-up that misses climbs to the locator of an ancestor, then to the
/// scene's, and ends at the global one.
class ServiceLocator final : public Component {
public:
    static constexpr std::string_view k_globalServiceLocatorName = "ServiceLocator [Global]";
    static constexpr std::string_view k_sceneServiceLocatorName = "ServiceLocator [Scene]";

    /// Made on first use.
    static ServiceLocator& Global();
    static ServiceLocator& ForSceneOf(const Component& component);
    /// The nearest locator at or above the component's object, else that of its scene.
    static ServiceLocator& For(const Component& component);
    static void ResetStatics();

    void ConfigureAsGlobal(bool persistAcrossScenes);
    void ConfigureForScene();

    template <class T>
    ServiceLocator& Register(Ref<T> service) {
        _services.Register<T>(service);
        return *this;
    }

    template <class T>
    ServiceLocator& Register(std::shared_ptr<T> service) {
        _services.Register<T>(std::move(service));
        return *this;
    }

    template <class T>
    ServiceLocator& Register(std::type_identity<T> type, Ref<Entity> object) {
        _services.Register(type, object);
        return *this;
    }

    /// Throws when no locator up the chain has one.
    template <class T>
    T& Get() {
        const Ref<T> service = TryGet<T>();
        if (!service) ThrowUnresolved(typeid(T));
        return *service;
    }

    /// The same, for fetching several services in one chain of calls.
    template <class T>
    ServiceLocator& Get(Ref<T>& service) {
        service = TryGet<T>();
        if (!service) ServiceManager::ThrowNotRegistered("ServiceLocator.Get", typeid(T));
        return *this;
    }

    template <class T>
    Ref<T> TryGet() {
        if (const Ref<T> own = TryGetService<T>()) return own;
        const Ref<ServiceLocator> next = TryGetNextInHierarchy();
        return next ? next->TryGet<T>() : nullptr;
    }

    /// Looks at this locator only.
    template <class T>
    Ref<T> TryGetService() const {
        return _services.TryGet<T>();
    }

    /// Empty for the global locator.
    Ref<ServiceLocator> TryGetNextInHierarchy() const;

private:
    [[noreturn]] static void ThrowUnresolved(const std::type_info& type);

    ServiceManager _services;
};

}  // namespace Kivra
