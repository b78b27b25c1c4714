/*
 * Declares the builder that turns an empty root into a settler.
 */
#pragma once

#include "app/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace app {

void BuildSettler(SceneObject& root);

}  // namespace app
