/*
 * Produces a repeatable sequence from a seed. The constructor fills a ring of `kLag` entries and
 * stirs it; each `Next` subtracts one entry from another, stores the result in place of the first
 * and returns it, with two indices moving round the ring.
 */
#include "game/data/catalogue/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace Corvane::Quarrow::Scripts {

namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenSeed = 161803398;
constexpr int kWarmUpPasses = 4;
constexpr std::size_t kWarmUpOffset = 30;

/// A large seed leaves a negative entry in the state, so the difference can wrap round.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::int64_t{a} - b);
}

std::int32_t Lift(std::int32_t value) {
    return value < 0 ? value + kModulus : value;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lowest `int32_t` has no positive counterpart, so `std::abs` could not represent its
    // result.
    std::int32_t previous = kGoldenSeed - (seed < -kModulus ? kModulus : std::abs(seed));
    std::int32_t next = 1;
    _state[kLag] = previous;
    for (std::size_t i = 1; i < kLag; ++i) {
        std::int32_t& entry = _state[kStride * i % kLag];
        entry = next;
        next = Lift(WrappingDifference(previous, next));
        previous = entry;
    }
    for (int pass = 0; pass < kWarmUpPasses; ++pass) {
        for (std::size_t i = 1; i <= kLag; ++i) {
            _state[i] = Lift(WrappingDifference(_state[i], _state[1 + (i + kWarmUpOffset) % kLag]));
        }
    }
}

std::int32_t SubtractiveRandom::Next() {
    _first = _first % kLag + 1;
    _second = _second % kLag + 1;
    const std::int32_t difference = WrappingDifference(_state[_first], _state[_second]);
    // Staying below `kModulus` keeps the fraction under 1, so the ranged `Next` does not reach
    // `maxExclusive`.
    _state[_first] = Lift(difference == kModulus ? kModulus - 1 : difference);
    return _state[_first];
}

int SubtractiveRandom::Next(int min, int maxExclusive) {
    const double fraction = Next() * (1.0 / kModulus);
    // The cast cuts off the decimals: a fraction of 0.55 between 0 and 8 makes 4.4 and gives 4.
    return min + static_cast<int>(fraction * (maxExclusive - min));
}

}  // namespace Corvane::Quarrow::Scripts
