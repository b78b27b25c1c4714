#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/core/Prelude.h"

namespace Kivra {

/// Moves its object to the top level and lets it outlive scene loads.
class PersistAcrossScenes final : public Component {
private:
    void Awake() override {
        Object().SetParent(nullptr);
        Object().MakePersistent();
    }
};

}  // namespace Kivra
