#pragma once

#include <vector>

#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// The shell of a layered seat, in the layer's colour. When the layer is full it closes and sinks away.
class SeatLayerVisual final : public SeatOverlay {
public:
    void Init(int seatColor);
    void Close();

    /// Leaves a running close to finish the job.
    void CleanUp();

    /// Ends a running close as well.
    void Reset();

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, capTransforms); }

    std::vector<Ref<SceneObject>> capTransforms;

private:
    Lifetime _closing;
    bool _isClosing = false;
};

}  // namespace Corvane::Quarrow::Scripts
