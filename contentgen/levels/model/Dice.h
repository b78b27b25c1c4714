#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

#include "contentgen/levels/model/CellSet.h"

namespace contentgen::levels {

/// Seeded chance. The standard distributions differ from one library to the next, so they are not used: a seed must
/// give the same levels everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    std::uint32_t NextSeed() { return static_cast<std::uint32_t>(_engine()); }
    int Below(std::size_t limit) { return static_cast<int>(_engine() % limit); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool Percent(int chance) { return Below(100) < chance; }

    auto& Pick(auto&& items) { return items[Below(std::size(items))]; }

    Cell PickCell(CellSet cells) {
        auto cell = cells.begin();
        for (int skip = Below(cells.Count()); skip > 0; --skip) ++cell;
        return *cell;
    }

    void Shuffle(auto& items) {
        for (std::size_t left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace contentgen::levels
