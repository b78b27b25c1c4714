#pragma once

#include "engine/core/Ref.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

enum class EPlatform { Ios, Android, Windows };

namespace Utility {

/// The platform that this build is made for. The desktop game runs as the Android one does.
constexpr EPlatform Platform() {
    return EPlatform::Android;
}

}  // namespace Utility

/// The object, or null when there is none or it has been destroyed.
template <class T>
T* OrNull(const Ref<T>& object) {
    return object.Get();
}

}  // namespace Kivra
