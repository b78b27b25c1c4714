#pragma once

#include "app/widgets/Theme.h"
#include "engine/ui/Text.h"

namespace app {

/// How far the middles of the free and the premium track are from the ladder between them.
inline constexpr float kTrackOffset = 296;

/// A stage's number on a tile. Gives the label, whose parent is the tile.
ui::Text& AddStageNode(ui::Node parent, std::string name, Tone tone, Vec2 position);

/// The template of one row of the season's ladder.
void BuildStageRow(SceneObject& row);

}  // namespace app
