#pragma once

#include "app/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace app::art {

/// Keeps its object the right way up on screen, however the piece that carries it is turned.
class Upright final : public Component {
private:
    void LateUpdate() override {
        if (Object().Rotation() != kNoRotation)
            Object().SetLocalRotation(glm::conjugate(Object().Parent()->Rotation()));
    }
};

}  // namespace app::art
