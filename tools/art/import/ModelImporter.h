#pragma once

#include <string>

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"
#include "tools/art/import/StageData.h"

namespace Quarrow::Quarrow_Art::Scripts {

/// Sits on the parent of a brick model, and turns its children into a record of slots.
class ModelImporter final : public Component {
public:
    std::string exportPath;
    render::MeshPtr silhouetteMesh;

    /// Also writes the record to the log, for the artist to copy. Each brick keeps its slot and is named after it.
    /// Throws for a brick without a material.
    StageData ImportModel();
};

}  // namespace Quarrow::Quarrow_Art::Scripts
