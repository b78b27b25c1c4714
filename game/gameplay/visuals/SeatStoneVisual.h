#pragma once

#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// The cracked stone that covers a seat which no settler can enter.
class SeatStoneVisual final : public SeatOverlay {
public:
    void Init(int /*rotationY*/) { Show(); }
    void CleanUp() { Hide(); }
};

}  // namespace Corvane::Quarrow::Scripts
