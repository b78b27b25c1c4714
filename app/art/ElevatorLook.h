#pragma once

#include "app/Prelude.h"
#include "engine/ui/Text.h"

namespace app::art {

struct ElevatorLook {
    Ref<ui::Text> countText;
    Ref<SceneObject> currentSpawnPos;
    Ref<SceneObject> nextSpawnPos;
};

/// A bay that is walled on three sides and opens toward +z. It keeps within its own cell, settlers and all.
ElevatorLook AddElevatorLook(SceneObject& root);

/// A round pipe that is open to all four sides.
ElevatorLook AddTubeLook(SceneObject& root);

}  // namespace app::art
