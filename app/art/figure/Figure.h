#pragma once

#include "app/art/kit/Modelling.h"
#include "engine/animation/OverrideRotation.h"

namespace app::art {

struct Figure {
    Ref<MeshRenderer> skin;
    Ref<animation::OverrideRotation> spine;
};

/// One ball of a figure, at `center` in the space of `bone`.
MeshPart Ball(SceneObject& bone, Vec3 center, Vec3 radii, float brightness = 1);

/// The chubby little person of the game, about 1.9 units tall, standing on `stance` and facing its +z. Its joints are
/// the ones that the clip set "Figure" drives, which also expects a joint "Lift" above `stance`.
Figure AddFigure(SceneObject& stance, render::MaterialPtr material);

}  // namespace app::art
