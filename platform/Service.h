#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "platform/Prelude.h"

namespace platform {

/// The base of each platform interface `T`. Whoever hosts the game installs one implementation for the run, and the
/// game reaches it with `T::Get()`.
template <class T>
class Service {
public:
    virtual ~Service() = default;

    static T& Get() {
        const std::unique_ptr<T>* installed = _installed.IfAlive();
        if (!installed || !*installed) throw std::logic_error("A platform service was used before it was installed");
        return **installed;
    }

    /// Makes an `Implementation` the service, in place of any earlier one.
    template <class Implementation = T, class... Args>
    static Implementation& Install(Args&&... args) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& installed = *service;
        *_installed = std::move(service);
        return installed;
    }

private:
    static inline PerRun<std::unique_ptr<T>> _installed;
};

}  // namespace platform
