#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/animation/OverrideRotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace app::art {

struct SettlerLook {
    Ref<animation::Animator> animator;
    Ref<SceneObject> visual;
    Ref<render::MeshRenderer> bodyRenderer;
    Ref<animation::OverrideRotation> spineBend;
    Ref<SceneObject> bombVisual;
    Ref<ui::Text> bombTimerText;
    Ref<animation::Animator> handBooster;
    Ref<SceneObject> keyVisual;
    Ref<SceneObject> hammer;
};

/// Everything that is seen of a settler. What it may carry, and the booster's hand, are switched off.
SettlerLook AddSettlerLook(SceneObject& root);

}  // namespace app::art
