#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;

/// A landing preview: it glides to the cell on which the object that it follows would snap.
class FlatVisual final : public Component {
public:
    void Fields(FieldTable& table) override;

    Ref<SceneObject> parentTransform;
    Ref<PuzzleBoardProcessor> puzzleBoardProcessor;

private:
    void Update() override;
};

}  // namespace Corvane::Quarrow::Scripts
