/*
 * Provides one persistent object that runs routines, delayed calls and actions queued by other
 * threads. `Instance` creates it when there is none, and a component that wakes up takes the role
 * through `Awake`. Queued actions wait under a lock until `Update` drains them in order.
 */
#include "sdk/core/host/KivraGo.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Kivra {
namespace {

PerRun<Ref<KivraGo>> instance;

}  // namespace

KivraGo& KivraGo::Instance() {
    if (!*instance) {
        SceneObject& object = SceneObject::Create("KivraGo");
        object.MakePersistent();
        *instance = object.AddComponent<KivraGo>();
    }
    return **instance;
}

Task KivraGo::SStartCoroutine(Task routine) {
    KivraGo& host = Instance();
    if (!host.Object().IsActiveInHierarchy()) {
        Log::Error("KivraGo instance is not initialized. Please ensure KivraGo is in the scene.");
    }
    return host.StartRoutine(std::move(routine));
}

void KivraGo::Awake() {
    *instance = this;
}

Task KivraGo::InvokeDelay(Owner owner, std::function<void()> action, float delay) {
    return StartRoutine(InvokeCoroutine(std::move(action), delay)).BindTo(owner);
}

Task KivraGo::InvokeCoroutine(std::function<void()> action, float delay) {
    co_await Delay(delay);
    if (action) action();
}

void KivraGo::InvokeOnMainThread(std::function<void()> action) {
    if (!action) return;
    const std::scoped_lock lock(_queueLock);
    _mainThreadActions.push_back(std::move(action));
}

void KivraGo::Update() {
    // The lock is held while the actions run, so another thread that queues one meanwhile waits
    // for the drain to end.
    const std::scoped_lock lock(_queueLock);
    while (!_mainThreadActions.empty()) {
        // The action is moved out before the pop destroys its slot. One that it queues itself
        // joins the back and runs in this same drain.
        const std::function<void()> action = std::move(_mainThreadActions.front());
        _mainThreadActions.pop_front();
        Guarded("a main-thread action", action);
    }
}

}  // namespace Kivra
