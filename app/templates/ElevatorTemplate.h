#pragma once

#include "app/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace app {

/// Feeds a seat on the cell toward +z.
void BuildElevator(SceneObject& root);

/// Feeds a seat on any of the four cells beside it.
void BuildTube(SceneObject& root);

}  // namespace app
