#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace contentgen::levels {

/// A board cell as one number, row by row from the bottom left. The difference of two cells is a displacement.
using Cell = int;

inline constexpr int kMaxColumns = 9;
inline constexpr int kMaxRows = 12;

/// One column more than any board has, so that nothing that slides off a row's end comes back on the next row.
inline constexpr int kRowStride = kMaxColumns + 1;

constexpr Cell CellAt(int x, int y) {
    return y * kRowStride + x;
}
constexpr int ColumnOf(Cell cell) {
    return cell % kRowStride;
}
constexpr int RowOf(Cell cell) {
    return cell / kRowStride;
}

/// In clockwise order, so that a side's number times 90 is its yaw.
enum class Side : std::uint8_t { North, East, South, West };

inline constexpr std::array kSides{Side::North, Side::East, Side::South, Side::West};

constexpr int StepToward(Side side) {
    return std::array{kRowStride, 1, -kRowStride, -1}[static_cast<int>(side)];
}

constexpr int YawOf(Side side) {
    return static_cast<int>(side) * 90;
}

/// A rectangle of cells, given by its bottom left cell and its size.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A set of board cells in 128 bits, which makes "everywhere this seat fits" a handful of shifts.
class CellSet {
    __extension__ using Bits = unsigned __int128;

public:
    class Iterator {
    public:
        explicit Iterator(Bits rest) : _rest(rest) {}
        Cell operator*() const { return CellSet(_rest).First(); }
        void operator++() { _rest &= _rest - 1; }
        bool operator==(const Iterator&) const = default;

    private:
        Bits _rest;
    };

    CellSet() = default;

    /// Empty for a cell below the bottom row or above the top one.
    static CellSet Of(Cell cell) {
        return cell >= 0 && cell < kRowStride * kMaxRows ? CellSet(Bits{1} << cell) : CellSet();
    }

    static CellSet Of(CellRect rect) {
        CellSet cells;
        for (int y = rect.y; y < rect.y + rect.height; ++y)
            for (int x = rect.x; x < rect.x + rect.width; ++x) cells |= Of(CellAt(x, y));
        return cells;
    }

    explicit operator bool() const { return _bits != 0; }
    bool Has(Cell cell) const { return static_cast<bool>(*this & Of(cell)); }
    bool Holds(CellSet other) const { return !(other - *this); }
    int Count() const { return std::popcount(Low()) + std::popcount(High()); }
    Cell First() const { return Low() ? std::countr_zero(Low()) : 64 + std::countr_zero(High()); }

    CellSet Shifted(int by) const { return CellSet(by >= 0 ? _bits << by : _bits >> -by); }

    /// Every cell that shares an edge with one of these, which may include some of these.
    CellSet Neighbours() const { return Shifted(1) | Shifted(-1) | Shifted(kRowStride) | Shifted(-kRowStride); }

    /// These cells and all cells of `open` that are joined to them edge by edge.
    CellSet Flooded(CellSet open) const {
        CellSet reached = *this;
        while (CellSet more = (reached.Neighbours() & open) - reached) reached |= more;
        return reached;
    }

    CellRect Bounds() const;

    CellSet operator&(CellSet other) const { return CellSet(_bits & other._bits); }
    CellSet operator|(CellSet other) const { return CellSet(_bits | other._bits); }
    CellSet operator-(CellSet other) const { return CellSet(_bits & ~other._bits); }
    CellSet& operator&=(CellSet other) { return *this = *this & other; }
    CellSet& operator|=(CellSet other) { return *this = *this | other; }
    CellSet& operator-=(CellSet other) { return *this = *this - other; }
    bool operator==(const CellSet&) const = default;

    Iterator begin() const { return Iterator(_bits); }
    Iterator end() const { return Iterator(0); }

private:
    explicit CellSet(Bits bits) : _bits(bits) {}
    std::uint64_t Low() const { return static_cast<std::uint64_t>(_bits); }
    std::uint64_t High() const { return static_cast<std::uint64_t>(_bits >> 64); }

    Bits _bits = 0;
};

}  // namespace contentgen::levels
