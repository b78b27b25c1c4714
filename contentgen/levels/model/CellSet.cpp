/*
 * Finds the smallest rectangle around a set in one pass over its cells, and gives an empty
 * rectangle for an empty set.
 */
#include "contentgen/levels/model/CellSet.h"

#include <algorithm>

namespace contentgen::levels {

CellRect CellSet::Bounds() const {
    if (!*this) return {};
    const int bottom = RowOf(First());
    int left = kMaxColumns, right = 0, top = 0;
    for (Cell cell : *this) {
        left = std::min(left, ColumnOf(cell));
        right = std::max(right, ColumnOf(cell));
        // Cells come in rising order, so the last one is in the top row.
        top = RowOf(cell);
    }
    return {left, bottom, right - left + 1, top - bottom + 1};
}

}  // namespace contentgen::levels
