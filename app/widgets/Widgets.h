#pragma once

// All that a screen's builder needs.

#include "app/widgets/Basics.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Flourishes.h"
#include "app/widgets/Inputs.h"
#include "app/widgets/Popup.h"
#include "engine/ui/Canvas.h"
