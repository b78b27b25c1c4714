#pragma once

#include "app/Prelude.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace app {

/// A component on an object of its own name, which lasts for the whole run.
template <class T>
T& AddPersistent() {
    SceneObject& object = SceneObject::Create(ShortTypeName<T>());
    object.MakePersistent();
    return object.AddComponent<T>();
}

}  // namespace app
