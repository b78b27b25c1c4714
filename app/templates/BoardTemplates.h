#pragma once

#include "app/Prelude.h"

namespace app {

/// Registers the templates of everything that stands on a board, under the names that the content registry uses.
void RegisterBoardTemplates();

}  // namespace app
