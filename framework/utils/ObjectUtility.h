#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Utils::ObjectUtility {

/// Destroys the object at the end of the frame.
inline void DestroyObject(Ref<SceneObject> object) {
    Destroy(object);
}

}  // namespace Norviks::Runtime::Utils::ObjectUtility
