#pragma once

#include <span>

#include "app/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace app {

/// A seat of these cells, with a place for each.
void BuildSeat(SceneObject& root, std::span<const Vec2i> cells);

/// A fence along the +z edge of the cell round `root`.
void BuildBarrier(SceneObject& root);

void BuildNailConnector(SceneObject& root);

}  // namespace app
