#pragma once

#include <cstdint>

/// The shared random generator. A seed gives the same draws on every platform.
namespace engine::Random {

void Seed(std::uint32_t seed);

/// Uniform in 0 .. 1, without 1.
float Value();

/// Uniform in `min` .. `maxExclusive` - 1; `min` when that range is empty.
int Range(int min, int maxExclusive);

float Range(float min, float max);

}  // namespace engine::Random
