#pragma once

#include "engine/ui/Text.h"
#include "game/gameplay/visuals/SeatOverlay.h"

namespace Corvane::Quarrow::Scripts {

/// The padlock on a locked seat, in the colour of its keys and with the number still out. Its child "KeyGroup" holds
/// the key that opens it.
class SeatLockVisual final : public SeatOverlay {
public:
    void Init(int rotationY, int seatColor);

    /// At 0 or less the key opens the lock.
    void UpdateLockCount(int lockCount);
    void CleanUp() { Hide(); }

    /// Ends a running key animation as well.
    void Reset();

private:
    Task PlayUnlockAnimation();
    void PlayPuff() const;

    Ref<ui::Text> _text;
    int _seatColor = 0;
    Task _unlocking;
};

}  // namespace Corvane::Quarrow::Scripts
