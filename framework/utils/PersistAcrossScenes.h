#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Utils {

/// Lets the top-level object that carries it outlive scene loads.
class PersistAcrossScenes final : public Component {
private:
    void Awake() override { Object().MakePersistent(); }
};

}  // namespace Norviks::Runtime::Utils
