#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

class Seat;

/// An effect's component that needs to know which seat the effect belongs to.
class ISetSeat {
public:
    virtual ~ISetSeat() = default;

    virtual void SetData(Ref<Seat> seat) = 0;
};

}  // namespace Corvane::Quarrow::Scripts
