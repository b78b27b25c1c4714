#pragma once

#include "contentgen/levels/model/CellSet.h"

namespace contentgen::levels {

/// A left-right mirror of a board, or a half turn about its middle. Everything is placed together with its twin.
struct Symmetry {
    CellRect area;
    bool isHalfTurn = false;

    Cell Twin(Cell cell) const {
        const int y = isHalfTurn ? 2 * area.y + area.height - 1 - RowOf(cell) : RowOf(cell);
        return CellAt(2 * area.x + area.width - 1 - ColumnOf(cell), y);
    }

    CellSet Twin(CellSet cells) const {
        CellSet twin;
        for (Cell cell : cells) twin |= CellSet::Of(Twin(cell));
        return twin;
    }

    bool Keeps(CellSet cells) const { return Twin(cells) == cells; }

    /// Whether both the piece and its twin lie within `room`, either as one or clear of each other.
    bool Fits(CellSet piece, CellSet room) const {
        if (!piece || !room.Holds(piece)) return false;
        const CellSet twin = Twin(piece);
        return twin == piece || (room - piece).Holds(twin);
    }
};

}  // namespace contentgen::levels
