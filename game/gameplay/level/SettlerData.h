#pragma once

#include <algorithm>
#include <span>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The game's colours by colour index.
using ColorTable = std::span<const Color>;

/// White for an index outside the table, which is what a stone seat's -1 reads as.
inline Color ColorAt(ColorTable colors, int index) {
    return index >= 0 && index < std::ssize(colors) ? colors[static_cast<std::size_t>(index)] : kWhite;
}

/// One settler, on the board or queued in an elevator.
struct SettlerData {
    Vec2i gridPos{};
    int colorIndex = 0;
    bool hasKey = false;
    int keyColorIndex = 0;
    /// Above 0, the seconds on the bomb that the settler carries.
    int bombTimer = 0;
    bool hasHammer = false;

    // For authoring tools, which pass `Database::plumefallColors`.
    Color ColorPreview(ColorTable colors) const { return ColorAt(colors, colorIndex); }
    Color KeyColorPreview(ColorTable colors) const { return ColorAt(colors, keyColorIndex); }
    static int MinColorIndex() { return 0; }
    static int MinKeyColorIndex() { return MinColorIndex(); }
    static int MaxColorIndex(ColorTable colors) { return std::max(0, static_cast<int>(colors.size()) - 1); }
    static int MaxKeyColorIndex(ColorTable colors) { return MaxColorIndex(colors); }

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, gridPos, colorIndex, hasKey, keyColorIndex, bombTimer, hasHammer);
    }
    bool operator==(const SettlerData&) const = default;
};

}  // namespace Corvane::Quarrow::Scripts
