#pragma once

#include <string>

#include "tools/art/Prelude.h"

namespace PreviewStandaloneScripts {

enum class Gizmos { Hidden, Shown };

/// Sets up the preview of a level text, with a camera that sees all of it, and runs the frame that builds it. The text
/// may also list "bricks" to stand on the board, as "samples/Courtyard.json" does. Throws when it describes no board
/// that can be shown.
void StagePreview(const std::string& levelText, Gizmos gizmos);

}  // namespace PreviewStandaloneScripts
