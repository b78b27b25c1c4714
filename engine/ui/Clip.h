#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

/// Nothing at or below its object is seen, or can be tapped, outside the upright box around its rectangle.
class Clip final : public Element {};

}  // namespace engine::ui
