#pragma once

#include "engine/scene/SceneObject.h"

namespace engine::ui {

/// `HitMap::At` for a single point.
Ref<SceneObject> HitTest(Vec2 screenPoint);

/// For the frame loop: hands this frame's pointer and wheel to the controls.
void RouteInput();

}  // namespace engine::ui
