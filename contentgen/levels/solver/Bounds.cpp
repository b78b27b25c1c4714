/*
 * Lets the seats roam in turn over a board from which collected settlers and yielding seats
 * vanish, and repeats this until a whole round changes nothing. `Roam` finds the cells that one
 * seat can cover, takes the settlers it wants there and may lift the seat off the board, which
 * widens the ground for the others. The two bounds differ in when a seat is lifted.
 */
#include "contentgen/levels/solver/Bounds.h"

#include <algorithm>
#include <tuple>

namespace contentgen::levels {
namespace {

enum class Yielding { WheneverPickable, OnceItHasCollected };

/// The kinder game, played until nothing more changes.
class KindGame {
public:
    KindGame(const Rules& rules, Yielding yielding)
        : _rules(rules), _seats(rules.Layout().seats), _yielding(yielding), _state(rules.Start()) {
        // This ends because the standing and seated sets only lose cells and `_hasCollected` only
        // gains seats.
        for (bool changed = true; changed;) {
            const Progress before = Now();
            for (int seat = 0; seat < rules.SeatCount(); ++seat) Roam(seat);
            changed = Now() != before;
        }
    }

    int PiecesLeft() const {
        const auto colored = std::ranges::count_if(_seats, [](auto& seat) { return !seat.IsStone(); });
        return _state.standing.Count() + static_cast<int>(colored - _hasCollected.count());
    }

private:
    using Progress = std::tuple<CellSet, CellSet, std::bitset<kMaxSeats>>;

    Progress Now() const { return {_state.standing, _state.seated, _hasCollected}; }

    void Roam(int index) {
        const SeatPiece& seat = _seats[index];
        // Ice of 2 needs two seats that have collected somebody, whether or not they are full.
        const bool isPickable =
            static_cast<int>(_hasCollected.count()) >= seat.ice && !(_state.standing & _rules.KeysOf(seat.lockColor));
        // A partner's cells are no obstacle to the seat and are lifted along with it.
        const CellSet carried = seat.partner == kNone ? seat.cells : seat.cells | _seats[seat.partner].cells;
        const CellSet wanted = _rules.SettlersOf(seat.color) | _rules.SettlersOf(seat.layerColor);
        const CellSet passable =
            _rules.Ground(_state.standing) - (_state.standing - wanted) - (_state.seated - carried);
        const CellSet covered = isPickable ? Covered(index, passable) : seat.cells;

        if (covered & (wanted | MouthsServing(seat))) _hasCollected.set(index);
        _state.standing -= covered & wanted;
        if (_hasCollected[index] || (isPickable && _yielding == Yielding::WheneverPickable)) _state.seated -= carried;
    }

    /// Every cell that the seat can be dragged over.
    CellSet Covered(int seat, CellSet passable) const {
        const CellSet cells = _seats[seat].cells;
        Berths berths{.current = cells.First(), .quiet = passable};
        // A position is quiet when every cell of the seat lands on passable ground. For a cell two
        // columns right of the first, those positions are the passable set shifted two columns
        // left.
        for (Cell cell : cells) berths.quiet &= passable.Shifted(berths.current - cell);
        const CellSet reach = _rules.QuietReach(berths, seat);
        CellSet covered;
        for (Cell cell : cells) covered |= reach.Shifted(cell - berths.current);
        return covered;
    }

    // The order of the queue is ignored: a mouth serves the seat even if its color waits at the
    // very back.
    CellSet MouthsServing(const SeatPiece& seat) const {
        const auto isWanted = [&](int color) { return color == seat.color || color == seat.layerColor; };
        CellSet mouths;
        for (const ElevatorPiece& elevator : _rules.Layout().elevators)
            if (std::ranges::any_of(elevator.queue, isWanted)) mouths |= elevator.Mouth();
        return mouths;
    }

    const Rules& _rules;
    const std::vector<SeatPiece>& _seats;
    Yielding _yielding;
    BoardState _state;
    std::bitset<kMaxSeats> _hasCollected;
};

}  // namespace

int PiecesOutOfReach(const Rules& rules) {
    return KindGame(rules, Yielding::WheneverPickable).PiecesLeft();
}

bool NeedsClearingMove(const Rules& rules) {
    return KindGame(rules, Yielding::OnceItHasCollected).PiecesLeft() > 0;
}

}  // namespace contentgen::levels
