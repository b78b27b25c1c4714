#pragma once

#include <optional>

#include "contentgen/levels/model/Puzzle.h"

namespace contentgen::levels {

struct SeatState {
    std::int8_t shift = 0;  ///< The displacement from where the seat started.
    std::int8_t color = kNone;
    std::int8_t room = 0;
    bool isLayered = false;
    bool isJoined = false;
    bool isGone = false;
};

/// A puzzle in the middle of play, small enough to be copied for every move that a search tries.
struct BoardState {
    CellSet standing;  ///< Settlers still on their cells.
    CellSet seated;    ///< Cells under seats.
    std::array<SeatState, kMaxSeats> seats;
    std::array<std::uint8_t, kMaxElevators> fed{};
    int seatsGone = 0;
};

/// Where a seat, with its partner if it has one, can stand. A position is named by the seat's first cell.
struct Berths {
    Cell current = 0;
    CellSet quiet;     ///< Nothing happens there.
    CellSet eventful;  ///< A settler drops in there.
};

struct StepResult {
    int collected = 0;
    bool endsDrag = false;  ///< The seat filled, changed or has to wait, so it must be put down here.
    float waitSeconds = 0;  ///< Until the game has finished what the step set off, closing seats aside.
};

/// The game's rules at the scale of whole cells. They are stricter than the game: a step whose outcome would hang on
/// timing or on the order of contacts is not allowed, so whatever wins here wins there.
class Rules {
public:
    /// The puzzle must outlive the rules.
    explicit Rules(const Puzzle& puzzle);

    const Puzzle& Layout() const { return _puzzle; }
    int SeatCount() const { return static_cast<int>(_puzzle.seats.size()); }
    CellSet SettlersOf(int color) const { return color == kNone ? CellSet() : _settlersByColor[color]; }
    CellSet KeysOf(int color) const { return color == kNone ? CellSet() : _keysByColor[color]; }

    /// The floor that no elevator or wood box takes up while those settlers are standing.
    CellSet Ground(CellSet standing) const { return standing & _hammers ? _ground - _puzzle.woodBox : _ground; }

    BoardState Start() const;
    bool IsWon(const BoardState& state) const { return state.seatsGone == _coloredSeats; }
    int SettlersLeft(const BoardState& state) const;

    /// False for the child of a pair too, which is carried by its parent.
    bool CanPick(const BoardState& state, int seat) const;

    Berths BerthsOf(const BoardState& state, int seat) const;

    /// The positions one step from any of `positions` along the seat's axes.
    CellSet StepsFrom(CellSet positions, int seat) const;

    /// The quiet positions to which the seat can be dragged, its own included.
    CellSet QuietReach(const Berths& berths, int seat) const;

    /// Moves a seat with its partner, unchecked. For positions of `QuietReach`.
    void Slide(BoardState& state, int seat, int by) const;

    /// Moves a seat by one cell and plays out what follows. After a refusal `state` is of no further use.
    std::optional<StepResult> Step(BoardState& state, int seat, Side side) const;

    /// Whether a seat is waiting at an elevator whose front settler it would take.
    bool IsFeeding(const BoardState& state) const { return !Feeds(state).empty(); }

private:
    struct Feed {
        int elevator;
        int seat;
    };

    CellSet SeatCells(const BoardState& state, int seat) const {
        return _puzzle.seats[seat].cells.Shifted(state.seats[seat].shift);
    }
    int PartnerOf(const BoardState& state, int seat) const {
        return state.seats[seat].isJoined ? _puzzle.seats[seat].partner : kNone;
    }
    int FrontColor(const BoardState& state, int elevator) const;
    CellSet MouthsFor(const BoardState& state, int color) const;
    std::vector<Feed> Feeds(const BoardState& state) const;

    bool CollectUnder(BoardState& state, int seat, Side side, StepResult& result) const;
    bool RunElevators(BoardState& state, StepResult& result) const;
    void Fill(BoardState& state, int seat, int count, StepResult& result) const;

    const Puzzle& _puzzle;
    CellSet _ground;
    CellSet _hammers;
    std::array<CellSet, kColorCount> _settlersByColor;
    std::array<CellSet, kColorCount> _keysByColor;
    std::array<CellSet, kMaxElevators> _mouths;
    int _coloredSeats = 0;
};

}  // namespace contentgen::levels
