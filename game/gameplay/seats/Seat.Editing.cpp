/*
 * Helps whoever arranges seats on a board: it finds the nearest partner for fusing or combining,
 * turns a seat by a quarter and puts it on its cell without a glide. Both searches filter the
 * board's seats through OtherSeats and pass the result to Nearest, which yields null when no seat
 * qualifies.
 */
#include "game/gameplay/seats/Seat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr int kQuarterTurn = 90;

template <class Predicate>
std::vector<Ref<Seat>> OtherSeats(const Seat& seat, Predicate qualifies) {
    std::vector<Ref<Seat>> others;
    for (const Ref<Seat> other : seat.Board()->Seats()) {
        if (other && other.Get() != &seat && qualifies(*other)) others.push_back(other);
    }
    return others;
}

/// The earlier one on a tie.
template <class OnNearer>
Ref<Seat> Nearest(const Seat& seat, const std::vector<Ref<Seat>>& candidates, OnNearer onNearer) {
    Ref<Seat> nearest;
    float shortest = 0;
    for (const Ref<Seat> candidate : candidates) {
        const float distance = glm::distance(candidate->Object().Position(), seat.Object().Position());
        // The first candidate is taken whatever its distance; after that only a strictly shorter
        // one wins. Distances 5, 3, 4 call onNearer twice, for 5 and 3.
        if (nearest && distance >= shortest) continue;
        nearest = candidate;
        shortest = distance;
        onNearer(*candidate, distance);
    }
    return nearest;
}

}  // namespace

Ref<Seat> Seat::CheckNearestFusibleSeat() const {
    const auto isFusible = [this](const Seat& other) {
        return other.seatData.colorID != seatData.colorID && other.seatData.shapeID == seatData.shapeID;
    };
    return Nearest(*this, OtherSeats(*this, isFusible), [](const Seat& /*seat*/, float /*distance*/) {});
}

Ref<Seat> Seat::CheckNearestCombinableSeat() const {
    const std::vector<Ref<Seat>> candidates =
        OtherSeats(*this, [](const Seat& other) { return !other.GetSeatMechanic<CombinedSeatMechanic>(); });
    Log::Info("Found {} combinable seats", candidates.size());
    return Nearest(*this, candidates, [](const Seat& seat, float distance) {
        Log::Info("Nearest seat: {} with distance: {}", seat.UniqueID(), distance);
    });
}

void Seat::Turn() {
    // Only this object is rotated, and from the angle before the loop raises it. Data of 270 gives
    // a yaw of 360, and the data, which is not wrapped, then holds 360 and next yields 90.
    Object().SetRotation(FromYaw(static_cast<float>(seatData.rotation % 360 + kQuarterTurn)));
    // Physics queries made before the next step would otherwise still see the old pose.
    physics::SyncTransforms();
    for (const Ref<Seat> half : {Ref<Seat>(this), ConnectedSeat()}) {
        if (!half) continue;
        half->seatData.rotation += kQuarterTurn;
        half->LayCountFlat();
        // The overlays depend on the rotation: an arrow, for one, keeps pointing along its world axis.
        for (const auto& mechanic : half->_seatMechanics) half->AddMechanicVisual(*mechanic, 0);
    }
}

void Seat::JumpToGrid() {
    // A running glide would carry the seat off again after the jump.
    _snapTween.Kill();
    UpdateDataPosition();
    Object().SetPosition({seatData.position.x, Object().Position().y, seatData.position.y});
    physics::SyncTransforms();
}

}  // namespace Corvane::Quarrow::Scripts
