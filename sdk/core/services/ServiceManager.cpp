/*
 * Does the registry's type-independent work: each `Register` overload ends in `Add`, and a failed
 * `Get` in `ThrowNotRegistered`.
 */
#include "sdk/core/services/ServiceManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Kivra {

std::vector<Ref<Entity>> ServiceManager::RegisteredServices() const {
    std::vector<Ref<Entity>> services;
    for (const auto& [type, entry] : _services) {
        if (Entity* service = entry.identity.Target()) services.emplace_back(service);
    }
    return services;
}

void ServiceManager::ThrowNotRegistered(std::string_view operation, const std::type_info& type) {
    throw std::invalid_argument(fmt::format("{}: Service of type {} not registered", operation, TypeName(type)));
}

void ServiceManager::Add(const std::type_info& type, Entry entry) {
    Entry& slot = _services[type];
    // A new slot, or one whose service has been destroyed, counts as free, so a type can be
    // registered again after its service dies.
    if (slot.identity.IsAlive()) {
        Log::Error("ServiceManager.Register: Service of type {} already registered", TypeName(type));
        return;
    }
    slot = std::move(entry);
}

}  // namespace Kivra
