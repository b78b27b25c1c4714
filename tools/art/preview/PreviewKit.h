#pragma once

#include "tools/art/preview/LevelManager.h"

/// The meshes and materials that the preview is put together from.
namespace PreviewStandaloneScripts {

/// A manager on a new object, with a grid plane and every template, that lacks only its level's text.
LevelManager& AddLevelManager();

/// One cell of a brick, one layer high.
render::MeshPtr BrickMesh();

/// Shows a mesh's white vertices in the main colour and its black ones in the shadow colour.
render::MaterialPtr PieceMaterial(const ColorID& color);

}  // namespace PreviewStandaloneScripts
