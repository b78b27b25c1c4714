#pragma once

#include "engine/scene/SceneObject.h"

namespace engine::ui {

/// The frontmost object with a control under a screen point; empty when the UI lets the pointer through there.
Ref<SceneObject> HitTest(Vec2 screenPoint);

/// For the frame loop: hands this frame's pointer and wheel to the controls.
void RouteInput();

}  // namespace engine::ui
