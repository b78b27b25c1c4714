#pragma once

#include <cstdint>

#include "game/gameplay/level/Hardness.h"

namespace Corvane::Quarrow::Scripts {

/// Once every level has been played, they come round in a pattern of three normal, a hard and a super-hard one.
inline constexpr int kPatternLength = 5;

constexpr int PatternSlot(std::int64_t position) {
    return static_cast<int>(position % kPatternLength);
}

constexpr Hardness PatternHardness(std::int64_t position) {
    constexpr int kHardSlot = 3;
    const int slot = PatternSlot(position);
    if (slot < kHardSlot) return Hardness::Normal;
    return slot == kHardSlot ? Hardness::Hard : Hardness::Superhard;
}

}  // namespace Corvane::Quarrow::Scripts
