/*
 * Counts a seat's free places down and takes the seat off the board when none are left. A place is
 * reserved first and later taken, which lowers the count through ReduceSettlerCount; at zero
 * BeginClosing waits briefly and OnFull either pops the outer layer, which opens the seat again
 * with fresh places, or closes it for good. BoosterDestroy is the shortcut that removes a seat
 * without filling it.
 */
#include "game/gameplay/seats/Seat.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/utils/Scheduler.h"
#include "game/data/Database.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/VFXManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/seats/ObjectPoolingManager.h"
#include "game/gameplay/session/ISoundPlayer.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr float kFullDelay = 0.18f;
constexpr float kCapSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.43f;

}  // namespace

int Seat::Capacity() const {
    return seatData.overrideSettlerCount > 0 ? seatData.overrideSettlerCount : defaultSettlerCount;
}

int Seat::Room(Place place) const {
    // _settlerCount holds the places still free, not the settlers seated: 4 free with 1 reserved
    // leaves room for 3.
    if (place == Place::Current) return _settlerCount - _reservedPlaces;
    if (!GetSeatMechanic<LayeredSeatMechanic>()) return 0;
    // Places under the layer count from full capacity: of 6, with 2 taken and 1 reserved, 3
    // remain.
    return Capacity() - _setterReducedFromOuterLayerByHammerBooster - _reservedUnderLayer;
}

void Seat::ReservePlace(Place place) {
    ++(place == Place::Current ? _reservedPlaces : _reservedUnderLayer);
}

void Seat::TakeReservedPlace(Place place) {
    // The layer may have popped meanwhile, which made its reservations ordinary ones.
    const bool isUnderLayer = place == Place::UnderLayer && _reservedUnderLayer > 0;
    --(isUnderLayer ? _reservedUnderLayer : _reservedPlaces);
    ReduceSettlerCount(isUnderLayer);
}

void Seat::ReduceSettlerCount(bool isReducedFromOuterLayerByHammerBooster) {
    // Without a layer, a reduction meant for the one beneath falls through to the ordinary count.
    if (isReducedFromOuterLayerByHammerBooster && GetSeatMechanic<LayeredSeatMechanic>()) {
        ++_setterReducedFromOuterLayerByHammerBooster;
    } else {
        --_settlerCount;
    }
    UpdateSettlerCount();
    platform::Haptics::Get().Play(platform::HapticType::LightImpact);
    if (_settlerCount <= 0) BeginClosing();
}

void Seat::ResetSettlerCount() {
    _settlerCount = Capacity();
    UpdateSettlerCount();
}

void Seat::UpdateSettlerCount() {
    settlerCountText->SetNumber(_settlerCount);
    settlerCountPanel->GetComponent<render::MeshRenderer>()->SetMaterial(
        Database::Instance().GetSeatColorMaterial(ColorIndex()));
}

void Seat::BeginClosing() {
    // Further calls do nothing until PopLayer or the return to the pool resets the flag, so OnFull
    // is scheduled once.
    if (std::exchange(_isClosing, true)) return;
    settlerCountPanel->SetActive(false);
    Norviks::Runtime::Utils::Scheduler::SetTimeout(_use, [this] { OnFull(); }, kFullDelay).BindTo(this);
}

void Seat::OnFull() {
    // The walk uses a snapshot, since a mechanic may be removed by the calls; references that have
    // gone empty are skipped.
    for (const Ref<SeatMechanic> mechanic : MechanicsNow()) {
        if (mechanic) mechanic->OnSeatFullFill();
    }
    GetSeatMechanic<LayeredSeatMechanic>() ? PopLayer() : Close();
}

void Seat::PopLayer() {
    // The layer must go before the panel is refreshed, because ColorIndex returns the layer's
    // colour while it is there.
    RemoveMechanic(typeid(LayeredSeatMechanic));
    _isClosing = false;
    // Places already used beneath the layer are subtracted, and its reservations become ordinary
    // ones. With capacity 6, 2 taken and 1 reserved, 4 places are free and 1 of them is spoken
    // for.
    _settlerCount = Capacity() - std::exchange(_setterReducedFromOuterLayerByHammerBooster, 0);
    _reservedPlaces += std::exchange(_reservedUnderLayer, 0);
    settlerCountPanel->SetActive(true);
    UpdateSettlerCount();
    // The new layer may have been filled in advance. BeginClosing works here only because
    // _isClosing was cleared above.
    if (_settlerCount <= 0) return BeginClosing();

    // The settlers make way for one seat at a time, and that must remain the one in the player's hand.
    const Ref<PuzzlePlayer> player = _puzzleBoardProcessor->puzzlePlayer;
    if (!player->SelectingSeat() || player->SelectingSeat() == this) player->OnSeatPickUp.Raise(this);
}

void Seat::Close() {
    for (const Ref<SceneObject> cap : capTransforms) tween::ScaleZ(cap, 1, kCapSeconds).Ease(Ease::InExpo).BindTo(_use);
    // The shrink waits for the caps, so the seat leaves the board 0.73 seconds after closing
    // starts.
    tween::Scale(Object(), 0, kShrinkSeconds).Ease(Ease::InBack).Delay(kCapSeconds).BindTo(_use).OnComplete([this] {
        LeaveBoard();
    });
}

void Seat::LeaveBoard() {
    if (const auto effects = VFXManager::Instance(); effects && effects->seatDisappearCompleteVFX) {
        // The cube root makes the effect's volume follow the number of blocks: 8 blocks give a
        // scale of 2.
        const Vec3 scale(std::cbrt(static_cast<float>(seatSubBlocks.size())));
        effects->PlayParticleAtPoint(effects->seatDisappearCompleteVFX, CenterPoint() + kUp, scale, kNoRotation, kClear,
                                     {}, this);
    }
    _puzzleBoardProcessor->puzzlePlayer->Release(false, this);
    _puzzleBoardProcessor->RemoveSeat(this, false);
    // This comes last, because the return to the pool clears the board reference used above.
    ObjectPoolingManager::Instance()->ReturnSeat(this);
}

void Seat::OpenCaps() {
    for (const Ref<SceneObject> cap : capTransforms) cap->SetLocalScale(cap->LocalScale() * Vec3(1, 1, 0));
}

void Seat::BoosterDestroy(int affectValue, const Template& particle) {
    if (_isDragging) return;
    // Higher priorities answer first, and equal ones keep their order. The first mechanic that
    // returns false absorbs the hit and the seat stays.
    std::ranges::stable_sort(_seatMechanics, std::greater(), &SeatMechanic::GetPriority);
    for (const Ref<SeatMechanic> mechanic : MechanicsNow()) {
        if (!mechanic->BoosterDestroy(affectValue)) return;
    }

    const Ref<PuzzleBoardProcessor> board = _puzzleBoardProcessor;
    board->RemoveSeat(this, false);
    board->SeatPlaced(true);
    // The mechanics are told before the return to the pool detaches them.
    for (const auto& mechanic : _seatMechanics) mechanic->OnDestroyed();
    for (const Ref<SceneObject> block : seatSubBlocks) {
        VFXManager::Instance()->PlayParticleAtPoint(particle, block->Position() + kUp, Vec3(1), kNoRotation, kClear, {},
                                                    this);
    }
    PlaySound("brick_disappear", Object().Position(), {.pitch = sfxPitch});
    ObjectPoolingManager::Instance()->ReturnSeat(this);
}

}  // namespace Corvane::Quarrow::Scripts
