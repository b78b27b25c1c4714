#include "engine/core/Random.h"

#include <random>

#include "engine/core/PerRun.h"

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not its distributions', so those are written out below.
PerRun<std::mt19937> generator;

}  // namespace

void Seed(std::uint32_t seed) {
    generator->seed(seed);
}

float Value() {
    return static_cast<float>((*generator)() >> 8) * 0x1p-24f;
}

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((span * (*generator)()) >> 32));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine::Random
