#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/Component.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// The object on which SDK code that has none of its own runs routines and delayed calls. They stop with it.
class KivraGo final : public Component {
public:
    /// Made on first use, and then kept across scene loads.
    static KivraGo& Instance();

    /// A host that a scene has switched off runs nothing: the routine is cancelled, with an error.
    static Task SStartCoroutine(Task routine);

    /// Calls `action` after `delay` seconds of game time, unless `owner` has gone by then.
    Task InvokeDelay(Owner owner, std::function<void()> action, float delay);

    /// The one call that any thread may make. The action runs in the host's next update.
    void InvokeOnMainThread(std::function<void()> action);

private:
    void Awake() override;
    void Update() override;
    Task InvokeCoroutine(std::function<void()> action, float delay);

    std::deque<std::function<void()>> _mainThreadActions;
    /// Recursive, since an action may queue another.
    std::recursive_mutex _queueLock;
};

}  // namespace Kivra
