#pragma once

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Data {

/// The base of a component `T` of which there is one for the whole run. The first to wake up is adopted and outlives
/// scene loads; a later one destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// Finds or creates the instance. Empty once the application has begun to quit.
    static Ref<T> Instance() {
        if (*_applicationIsQuitting) {
            Log::Warning("[Singleton] Instance of {} is already destroyed. Returning null.", TypeName<T>());
            return {};
        }
        if (!*_instance) *_instance = Scenes::FindComponent<T>();
        if (!*_instance) *_instance = Create();
        return *_instance;
    }

protected:
    Singleton() = default;

    void Awake() override {
        if (!*_instance) {
            *_instance = static_cast<T*>(this);
            Object().MakePersistent();
        } else if (_instance->Get() != this) {
            Destroy(Object());
        }
    }

    /// A subclass that must stay reachable while quitting overrides this without calling it.
    void OnApplicationQuit() override { *_applicationIsQuitting = true; }

private:
    static T& Create() {
        SceneObject& object = SceneObject::Create(ShortTypeName<T>());
        object.MakePersistent();
        return object.AddComponent<T>();
    }

    static inline PerRun<Ref<T>> _instance;
    static inline PerRun<bool> _applicationIsQuitting;
};

}  // namespace Norviks::Runtime::Data
