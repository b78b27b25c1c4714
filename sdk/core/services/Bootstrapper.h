#pragma once

#include <utility>

#include "engine/scene/SceneObject.h"
#include "sdk/core/services/ServiceLocator.h"

namespace Kivra {

/// Gives the locator on its object a role, once: at wake-up, or earlier when a look-up needs it.
class Bootstrapper : public Component {
public:
    /// The object's locator, which is added if it has none.
    ServiceLocator& Container() { return Object().GetOrAddComponent<ServiceLocator>(); }

    void BootstrapOnDemand() {
        if (!std::exchange(_hasBeenBootstrapped, true)) Bootstrap();
    }

private:
    void Awake() override { BootstrapOnDemand(); }
    virtual void Bootstrap() = 0;

    bool _hasBeenBootstrapped = false;
};

class ServiceLocatorGlobal final : public Bootstrapper {
public:
    bool persistAcrossScenes = true;

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, persistAcrossScenes); }

private:
    void Bootstrap() override { Container().ConfigureAsGlobal(persistAcrossScenes); }
};

class ServiceLocatorScene final : public Bootstrapper {
private:
    void Bootstrap() override { Container().ConfigureForScene(); }
};

}  // namespace Kivra
