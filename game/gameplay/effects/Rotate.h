#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Turns its object steadily about one of its own axes.
class Rotate final : public Component {
public:
    void PauseAutoRotate();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, axis, speed); }

    Vec3 axis = kUp;
    float speed = 15;  ///< degrees a second

private:
    void Update() override;

    float _pauseTime = 0;
};

}  // namespace Corvane::Quarrow::Scripts
