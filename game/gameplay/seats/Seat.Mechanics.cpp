/*
 * Manages the mechanics a seat owns, together with their saved records and overlays. AddMechanic
 * writes a record and attaches, while Attach alone serves records that exist already; every
 * removal goes through Detach, which undoes all three. A seat added to by AddMechanic holds at
 * most one mechanic of a class, and lookups go by class.
 */
#include "game/gameplay/seats/Seat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/visuals/SeatMechanicVisual.h"

namespace Corvane::Quarrow::Scripts {

Ref<SeatMechanic> Seat::GetSeatMechanic(const std::type_info& mechanicClass) const {
    for (const auto& owned : _seatMechanics) {
        SeatMechanic& mechanic = *owned;
        // The exact class must match; a derived class does not count as its base.
        if (typeid(mechanic) == mechanicClass) return mechanic;
    }
    return {};
}

Ref<Seat> Seat::ConnectedSeat() const {
    const Ref<CombinedSeatMechanic> pair = GetSeatMechanic<CombinedSeatMechanic>();
    return pair ? pair->connectedSeat : nullptr;
}

std::vector<Ref<SeatMechanic>> Seat::MechanicsNow() const {
    std::vector<Ref<SeatMechanic>> mechanics;
    for (const auto& mechanic : _seatMechanics) mechanics.emplace_back(*mechanic);
    return mechanics;
}

void Seat::AddMechanic(std::unique_ptr<SeatMechanic> mechanic) {
    const SeatMechanic& added = *mechanic;
    if (GetSeatMechanic(typeid(added))) return Log::Error("Mechanic already exists in the seat.");
    // The record is written before attaching, because a mechanic that is already spent is detached
    // at once and takes its record along.
    seatData.seatMechanicDatas.push_back(added.ToRecord());
    Attach(std::move(mechanic), 0);
    UpdateSettlerCount();
}

void Seat::Attach(std::unique_ptr<SeatMechanic> mechanic, int boardRotationY) {
    SeatMechanic& attached = *mechanic;
    // Initialize may rely on the board and the seat, so both are set first.
    attached.puzzleBoardProcessor = _puzzleBoardProcessor;
    attached.seat = this;
    attached.Initialize();
    _seatMechanics.push_back(std::move(mechanic));
    AddMechanicVisual(attached, boardRotationY);
    if (attached.IsSpent()) Detach(attached);
}

void Seat::RemoveMechanic(const std::type_info& mechanicClass) {
    const Ref<SeatMechanic> mechanic = GetSeatMechanic(mechanicClass);
    if (!mechanic) return Log::Warning("Mechanic not found in the seat.");
    Detach(*mechanic);
}

void Seat::RemoveAllMechanics() {
    while (!_seatMechanics.empty()) Detach(*_seatMechanics.front());
    // Records that never became a mechanic, such as unreadable ones, have no Detach to erase them.
    seatData.seatMechanicDatas.clear();
}

void Seat::Detach(SeatMechanic& mechanic) {
    mechanic.OnRemove();
    mechanic.Expire();
    const auto place = std::ranges::find(_seatMechanics, &mechanic, &std::unique_ptr<SeatMechanic>::get);
    // The mechanic is retired, not destroyed, since the removal may come from one of its own
    // methods. Init lets the retired ones go. The mechanic must be in the list, as the search
    // result is used unchecked.
    _retiredMechanics.push_back(std::move(*place));
    _seatMechanics.erase(place);

    std::vector<SeatMechanicData>& records = seatData.seatMechanicDatas;
    const auto record = std::ranges::find(records, mechanic.RecordType(), &SeatMechanicData::type);
    if (record != records.end()) records.erase(record);
    RemoveMechanicVisual(mechanic);
}

void Seat::AddMechanicVisual(const SeatMechanic& mechanic, int boardRotationY) {
    mechanic.ShowOverlay(*seatMechanicVisual, boardRotationY);
}

void Seat::UpdateMechanicVisual(const SeatMechanic& mechanic) {
    mechanic.RefreshOverlay(*seatMechanicVisual);
}

void Seat::RemoveMechanicVisual(const SeatMechanic& mechanic) {
    mechanic.HideOverlay(*seatMechanicVisual);
}

}  // namespace Corvane::Quarrow::Scripts
