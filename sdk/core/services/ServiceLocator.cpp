/*
 * Decides which service locator answers for a component. The climb goes from the nearest locator
 * in the object's hierarchy to the one configured for its scene, and ends at the global one.
 * Bootstrappers that have not woken up yet are run by the look-up itself, so a service can be
 * sought before their `Awake`. `global` and `sceneContainers` hold the locators configured so far.
 */
#include "sdk/core/services/ServiceLocator.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "sdk/core/services/Bootstrapper.h"

namespace Kivra {
namespace {

/// Only one scene is ever loaded; the objects that outlive it form a scene of their own.
enum class Scene { Loaded, Persistent };

PerRun<Ref<ServiceLocator>> global;
PerRun<std::map<Scene, Ref<ServiceLocator>>> sceneContainers;

Scene SceneOf(const SceneObject& object) {
    // Only the top-level object decides, so a child of a persistent root counts as persistent
    // whatever its own flag says.
    if (object.Parent()) return SceneOf(*object.Parent());
    return object.IsPersistent() ? Scene::Persistent : Scene::Loaded;
}

}  // namespace

ServiceLocator& ServiceLocator::Global() {
    if (*global) return **global;
    Ref<ServiceLocatorGlobal> bootstrapper = Scenes::FindComponent<ServiceLocatorGlobal>();
    if (!bootstrapper) {
        bootstrapper =
            SceneObject::Create(std::string(k_globalServiceLocatorName)).AddComponent<ServiceLocatorGlobal>();
    }
    // This leads to `ConfigureAsGlobal`, which sets the `global` that the return dereferences. It
    // does nothing if the bootstrapper has already run.
    bootstrapper->BootstrapOnDemand();
    return **global;
}

ServiceLocator& ServiceLocator::ForSceneOf(const Component& component) {
    const Scene scene = SceneOf(component.Object());
    const Ref<ServiceLocator> configured = (*sceneContainers)[scene];
    if (configured && configured.Get() != &component) return *configured;
    // A scene's own locator climbs straight on. A refused second one would send it round in a circle.
    if (configured) return Global();

    // Only top-level objects are searched. A scene bootstrapper deeper in the tree counts once its
    // own `Awake` has configured it.
    for (const SceneObject& root : Scenes::Root().Children()) {
        const Ref<ServiceLocatorScene> bootstrapper = root.GetComponent<ServiceLocatorScene>();
        // The asking locator is skipped too, or it would be returned as its own next step.
        if (!bootstrapper || SceneOf(root) != scene || &bootstrapper->Container() == &component) continue;
        bootstrapper->BootstrapOnDemand();
        return bootstrapper->Container();
    }
    return Global();
}

ServiceLocator& ServiceLocator::For(const Component& component) {
    const Ref<ServiceLocator> nearest = component.Object().GetComponentInParent<ServiceLocator>();
    return nearest ? *nearest : ForSceneOf(component);
}

void ServiceLocator::ResetStatics() {
    *global = nullptr;
    sceneContainers->clear();
}

void ServiceLocator::ConfigureAsGlobal(bool persistAcrossScenes) {
    if (global->Get() == this) {
        Log::Warning("ServiceLocator.ConfigureAsGlobal: Already configured as global");
    } else if (*global) {
        // The first locator keeps the role; the later one is refused and is not made persistent
        // here.
        Log::Error("ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global");
    } else {
        *global = this;
        if (persistAcrossScenes) Object().MakePersistent();
    }
}

void ServiceLocator::ConfigureForScene() {
    Ref<ServiceLocator>& configured = (*sceneContainers)[SceneOf(Object())];
    if (configured) {
        Log::Error("ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene");
        return;
    }
    configured = this;
}

Ref<ServiceLocator> ServiceLocator::TryGetNextInHierarchy() const {
    // Nothing lies above the global locator, so the empty result ends the climb.
    if (global->Get() == this) return {};
    // The search starts at the parent, since starting at this object would find this locator
    // again.
    if (const Ref<SceneObject> parent = Object().Parent()) {
        if (const Ref<ServiceLocator> above = parent->GetComponentInParent<ServiceLocator>()) return above;
    }
    return ForSceneOf(*this);
}

void ServiceLocator::ThrowUnresolved(const std::type_info& type) {
    throw std::invalid_argument(fmt::format("Could not resolve type '{}'.", TypeName(type)));
}

}  // namespace Kivra
