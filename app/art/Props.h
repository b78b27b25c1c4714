#pragma once

#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"

namespace app::art {

/// A key, about one unit long, lying with its tip toward -z. It takes the colour of the material that it is given.
SceneObject& AddKey(SceneObject& parent, Darkens darkens);

/// A hammer of the same length, lying with its head toward +z.
SceneObject& AddHammer(SceneObject& parent, Darkens darkens);

/// A bomb round the origin of `parent`, with a sparking fuse.
SceneObject& AddBomb(SceneObject& parent, float radius, Darkens darkens);

/// The countdown over such a bomb.
ui::Text& AddBombLabel(SceneObject& parent, float radius);

}  // namespace app::art
