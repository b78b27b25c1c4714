#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvane::Quarrow::Scripts {

/// The nearest `int`. Saved numbers come from outside, so sums of them are made wide and narrowed with this.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr void AddSaturating(int& total, std::int64_t amount) {
    total = Saturate(total + amount);
}

}  // namespace Corvane::Quarrow::Scripts
