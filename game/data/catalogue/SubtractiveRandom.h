#pragma once

#include <array>
#include <cstdint>

namespace Corvane::Quarrow::Scripts {

/// Knuth's subtractive generator. Level picks are made with it, so its draws for a seed must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// The raw draw, in 0 .. 2147483646.
    std::int32_t Next();

    int Next(int min, int maxExclusive);

private:
    static constexpr std::size_t kLag = 55;
    static constexpr std::size_t kStride = 21;

    /// Entry 0 is not used.
    std::array<std::int32_t, kLag + 1> _state{};
    std::size_t _first = 0;
    std::size_t _second = kStride;
};

}  // namespace Corvane::Quarrow::Scripts
