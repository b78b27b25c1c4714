#pragma once

#include <string_view>

#include "tools/art/import/ModelImporter.h"

namespace Quarrow::Quarrow_Art::Scripts {

/// Puts the brick model that a file describes into the scene, and returns the importer on its parent object. Throws
/// when the text is no such description. "samples/Gatehouse.json" shows the form: a brick stands on its origin, and
/// covers one unit in x and z for each of its `cells`.
ModelImporter& AssembleModel(std::string_view text);

}  // namespace Quarrow::Quarrow_Art::Scripts
