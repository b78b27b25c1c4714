#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>

namespace testing {

/// Chance for a test itself, apart from the game's generator. The same seed gives the same throws.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _generator(seed) {}

    /// From 0 up to, but not including, `count`.
    std::size_t Below(std::size_t count) { return _generator() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(_generator); }
    /// Every order of magnitude between the two is as likely as any other.
    double Spread(double least, double most) { return std::exp(Between(std::log(least), std::log(most))); }

    /// The list must not be empty.
    auto& Pick(auto& list) { return list[Below(std::size(list))]; }

private:
    std::mt19937 _generator;
};

}  // namespace testing
