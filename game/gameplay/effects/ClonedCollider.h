#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

class Seat;

/// Marks a collider that the parent of a combined pair has copied from its child, and names that child.
class ClonedCollider final : public Component {
public:
    Ref<Seat> trueSeat;
};

}  // namespace Corvane::Quarrow::Scripts
