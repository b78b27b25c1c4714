#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Template.h"

namespace app {

void BuildTile(SceneObject& root);

/// The outer corner, the inner corner and the straight piece. Each is solid for half a cell beyond the floor.
std::vector<Template> BorderTemplates();

}  // namespace app
