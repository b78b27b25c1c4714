/*
 * Declares the builder of the toast canvas and its manager.
 */
#pragma once

#include "app/Prelude.h"
#include "game/ui/common/ToastManager.h"

namespace app {

UI::ToastManager& AddToastManager();

}  // namespace app
