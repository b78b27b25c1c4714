#pragma once

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "contentgen/levels/model/CellSet.h"

namespace contentgen::levels {

inline constexpr int kNone = -1;
inline constexpr int kMaxSeats = 18;
inline constexpr int kMaxElevators = 4;

/// The game's colour table, by index.
inline constexpr std::array<std::string_view, 10> kColorNames{"cream",  "red",  "yellow", "blue", "orange",
                                                              "purple", "pink", "green",  "sky",  "lime"};
inline constexpr int kColorCount = kColorNames.size();

enum class Axis { Free, Across, Upright };

struct SeatPiece {
    CellSet cells;
    int color = kNone;  ///< None for a stone.
    int capacity = 0;   ///< A layered seat takes this many of each of its colours.
    int layerColor = kNone;
    Axis axis = Axis::Free;
    int ice = 0;
    int lockColor = kNone;
    int partner = kNone;    ///< The other half of a combined pair; the half with the lower index leads.
    std::bitset<4> fences;  ///< By side: every outer edge on that side carries a barrier piece.
    int bombSeconds = 0;

    bool IsStone() const { return color == kNone; }
    int FirstColor() const { return layerColor != kNone ? layerColor : color; }
    bool IsFenced(Side side) const { return fences[static_cast<int>(side)]; }
    bool SlidesToward(Side side) const {
        return axis == Axis::Free || (axis == Axis::Across) == (side == Side::East || side == Side::West);
    }
};

struct SettlerPiece {
    Cell cell = 0;
    int color = 0;
    int keyColor = kNone;
    bool hasHammer = false;
    int bombSeconds = 0;
};

struct ElevatorPiece {
    Cell cell = 0;
    bool isTube = false;
    Side facing = Side::North;
    std::vector<int> queue;  ///< Colours, front first.

    /// The cells on which a seat is fed.
    CellSet Mouth() const { return isTube ? CellSet::Of(cell).Neighbours() : CellSet::Of(cell + StepToward(facing)); }
};

/// In the order in which the player meets them.
enum class Mechanic {
    Pointer,
    Elevator,
    Stone,
    Layered,
    Freezing,
    Locked,
    Combined,
    Tube,
    SeatBomb,
    WoodBox,
    SettlerBomb,
    Barrier
};

inline constexpr int kMechanicCount = 12;

/// A level at the scale of whole cells, as it stands before the first move.
struct Puzzle {
    CellSet floor;
    std::vector<SeatPiece> seats;
    std::vector<SettlerPiece> settlers;
    std::vector<ElevatorPiece> elevators;
    CellSet woodBox;

    /// The floor with nothing on it.
    CellSet FreeCells() const;

    /// How many settlers of the colour there are, queues included.
    int Supply(int color) const;

    /// How many settlers of the colour the seats take.
    int Demand(int color) const;

    bool Uses(Mechanic mechanic) const;
};

}  // namespace contentgen::levels
