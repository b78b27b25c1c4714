/*
 * Passes each call on to the overlay of one mechanic and keeps no state beyond the references. Set
 * shows an overlay, Update changes what it displays, and Remove hides it. Apart from the layer,
 * which hides itself after closing, an overlay stays visible until its Remove call, even when its
 * count has reached 0. CancelAnimations covers what Remove leaves running.
 */
#pragma once

#include "game/gameplay/visuals/SeatBarrierVisual.h"
#include "game/gameplay/visuals/SeatIceVisual.h"
#include "game/gameplay/visuals/SeatLayerVisual.h"
#include "game/gameplay/visuals/SeatLockVisual.h"
#include "game/gameplay/visuals/SeatPointerVisual.h"
#include "game/gameplay/visuals/SeatStepBombVisual.h"
#include "game/gameplay/visuals/SeatStoneVisual.h"
#include "game/gameplay/visuals/SeatTimeBombVisual.h"

namespace Corvane {

/// The one door through which a seat shows, refreshes and hides the overlays of its mechanics.
/// Each `rotationY` is the board's rotation in degrees.
class SeatMechanicVisual final : public Component {
public:
    // A seat locked to X shows the X arrows, or the Z arrows when `isSquareRotated` is true.
    void SetPointerMechanic(Quarrow::Scripts::PointerSeatMechanic::LockedAxis lockedAxis, bool isSquareRotated) {
        pointer->Init(lockedAxis, isSquareRotated);
    }
    // Call this before setting another axis, because Init only switches arrows on and the old pair
    // would stay.
    void RemovePointerMechanic() { pointer->CleanUp(); }

    void SetLayerMechanic(int layerSeatColor) { layer->Init(layerSeatColor); }
    // Starts the closing animation, which hides the shell by itself when it ends.
    void UpdateLayerMechanic() { layer->Close(); }
    // Does nothing visible during a close, so a full layer still sinks away after its mechanic has
    // gone.
    void RemoveLayerMechanic() { layer->CleanUp(); }

    void SetFrozenMechanic(int frozenTime, int rotationY) { frozen->Init(frozenTime, rotationY); }
    // At 0 the shards fly, but the ice goes only with RemoveFrozenMechanic.
    void UpdateFrozenMechanic(int frozenTime) { frozen->SetFreezingStep(frozenTime); }
    void RemoveFrozenMechanic() { frozen->CleanUp(); }

    void SetStepBombMechanic(int bombStep, int rotationY) { stepBomb->Init(bombStep, rotationY); }
    void UpdateStepBombMechanic(int bombStep) { stepBomb->SetBombStep(bombStep); }
    void RemoveStepBombMechanic() { stepBomb->CleanUp(); }

    void SetTimeBombMechanic(float bombTime, int rotationY) { timeBomb->Init(bombTime, rotationY); }
    // The overlay does not count down by itself; the caller passes in the seconds left.
    void UpdateTimeBombMechanic(float bombTime) { timeBomb->SetBombTime(bombTime); }
    void RemoveTimeBombMechanic() { timeBomb->CleanUp(); }

    void SetLockMechanic(int rotationY, int seatColor) { lockVisual->Init(rotationY, seatColor); }
    // Call SetLockMechanic first, since that finds the text this writes to.
    void UpdateLockMechanic(int lockCount) { lockVisual->UpdateLockCount(lockCount); }
    // Hides the lock without stopping a key animation; CancelAnimations does that.
    void RemoveLockMechanic() { lockVisual->CleanUp(); }

    // The stone has no text to turn, so the rotation goes unused.
    void SetStoneMechanic(int rotationY) { stoneVisual->Init(rotationY); }
    void RemoveStoneMechanic() { stoneVisual->CleanUp(); }

    // Replaces the fences of an earlier call. Their colour is read from the seat at this moment,
    // so a later colour change needs a new call.
    void SetBarrierMechanic(const Quarrow::Scripts::Seat& seat,
                            const Quarrow::Scripts::BarrierSeatMechanic& barrierMechanic) {
        barrierVisual->Init(seat, barrierMechanic);
    }
    void RemoveBarrierMechanic() { barrierVisual->CleanUp(); }

    /// For a seat that goes back to its pool: ends the animations that outlast their mechanic.
    void CancelAnimations();

    /// For building templates: finds the barrier overlay, or makes one.
    void AddSeatBarrierVisual();

    void Fields(FieldTable& table) override;

    // Every call above uses its overlay without a null test, so a template must have all of these
    // filled in.
    Ref<Quarrow::Scripts::SeatPointerVisual> pointer;
    Ref<Quarrow::Scripts::SeatLayerVisual> layer;
    Ref<Quarrow::Scripts::SeatIceVisual> frozen;
    Ref<Quarrow::Scripts::SeatStepBombVisual> stepBomb;
    Ref<Quarrow::Scripts::SeatTimeBombVisual> timeBomb;
    Ref<Quarrow::Scripts::SeatLockVisual> lockVisual;
    Ref<Quarrow::Scripts::SeatStoneVisual> stoneVisual;
    Ref<Quarrow::Scripts::SeatBarrierVisual> barrierVisual;
};

}  // namespace Corvane
