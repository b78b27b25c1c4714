#pragma once

#include "app/Prelude.h"
#include "engine/ui/Text.h"

namespace app::art {

/// A crate over so many cells, centred on `root`, with a hammer and a number on its lid. Gives the number's text.
ui::Text& AddWoodBoxLook(SceneObject& root, Vec2i cells);

}  // namespace app::art
