#pragma once

#include "app/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace app {

/// A crate over so many cells, centred on `root`.
void BuildWoodBox(SceneObject& root, Vec2i cells);

}  // namespace app
