#pragma once

#include "engine/core/TypeName.h"
#include "sdk/core/logging/Debugger.h"
#include "sdk/core/services/ServiceLocator.h"

namespace Kivra {

/// The way to the service `T` in the global locator. A service interface derives from it: `IAdService::Global()`.
template <class T>
class IGlobalService {
public:
    virtual ~IGlobalService() = default;

    /// Logs an error when there is none; ask `Exist` first where the service is optional.
    static Ref<T> Global() {
        const Ref<T> service = ServiceLocator::Global().TryGet<T>();
        if (!service) Debugger::LogError(ShortTypeName<T>() + " is null!");
        return service;
    }

    static bool Exist() { return static_cast<bool>(ServiceLocator::Global().TryGet<T>()); }

    static void Register(Ref<T> service) { ServiceLocator::Global().Register<T>(service); }
    static void Register(std::shared_ptr<T> service) { ServiceLocator::Global().Register<T>(std::move(service)); }
};

}  // namespace Kivra
