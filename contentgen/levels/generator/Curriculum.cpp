#include "contentgen/levels/generator/Curriculum.h"

#include <cmath>
#include <map>
#include <numeric>

#include "contentgen/levels/generator/Stencils.h"
#include "contentgen/levels/model/Dice.h"

namespace contentgen::levels {
namespace {

constexpr std::uint32_t kSeed = 20270115;
constexpr int kOpeningLevels = 20;

/// Levels that came out dull, by number, and how many times each was thrown again. No other level changes by it.
const std::map<int, int> kRethrows{{21, 3}, {23, 1},  {26, 2},  {28, 2},  {30, 2},  {33, 2},  {34, 2},
                                   {36, 3}, {38, 2},  {41, 2},  {49, 2},  {51, 3},  {56, 2},  {81, 2},
                                   {82, 3}, {106, 2}, {123, 2}, {154, 3}, {186, 1}, {192, 2}, {200, 1}};

struct BoardSize {
    int width;
    int height;
    int colors;
};

constexpr std::array<BoardSize, 8> kSizes{
    {{6, 7, 4}, {6, 8, 5}, {7, 7, 5}, {7, 8, 6}, {7, 9, 6}, {8, 8, 6}, {8, 9, 7}, {8, 10, 8}}};

/// Shape ids. Bars of two and corners fit anywhere, and turn up often enough unasked.
constexpr std::array kLeadShapes{2, 4, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12};

/// Deals every card once before any comes again.
class Deck {
public:
    explicit Deck(std::size_t size) : _size(size) {}

    int Deal(Dice& dice) {
        if (_cards.empty()) {
            _cards.resize(_size);
            std::iota(_cards.begin(), _cards.end(), 0);
            dice.Shuffle(_cards);
        }
        const int card = _cards.back();
        _cards.pop_back();
        return card;
    }

private:
    std::size_t _size;
    std::vector<int> _cards;
};

/// From 0 at the first generated level to 1 at the last; it rises fastest at first, while the player learns most.
float Progress(int index) {
    return std::sqrt(static_cast<float>(index - kOpeningLevels + 5) / (kLevelCount - kOpeningLevels + 4));
}

/// Each five levels climb from a breather to a peak, and the whole saw rises.
float DifficultyAt(int index) {
    constexpr std::array kSaw{0.85f, 1.0f, 1.12f, 1.5f, 1.9f};
    return (16 + 18 * Progress(index)) * kSaw[index % kSaw.size()];
}

BoardSize SizeAt(int index, Dice& dice) {
    const int rung = static_cast<int>(Progress(index) * 8) - 1 + static_cast<int>(HardnessAt(index));
    return kSizes[std::clamp<int>(rung + dice.Between(-1, 1), 0, kSizes.size() - 1)];
}

/// The newest mechanic while it is fresh, then those that have rested longest.
std::vector<Mechanic> MechanicsAt(int index, std::array<int, kMechanicCount>& lastUsed, Dice& dice) {
    constexpr int kPractice = 2;
    std::vector<std::pair<int, int>> byRest;
    for (int mechanic = 0; mechanic < kMechanicCount && kIntroducedAt[mechanic] < index; ++mechanic) {
        const bool isFresh = index - kIntroducedAt[mechanic] <= kPractice;
        byRest.emplace_back(isFresh ? kNone : lastUsed[mechanic] + dice.Below(8), mechanic);
    }
    std::ranges::sort(byRest);

    const int most = 1 + (index > 30) + (index > 70) + (index > 110 && HardnessAt(index) != Hardness::Normal);
    const bool isPlain = byRest.front().first != kNone && dice.Percent(8);
    byRest.resize(isPlain ? 0 : dice.Between(std::max(1, most - 1), most));

    std::vector<Mechanic> mechanics;
    for (auto [rest, mechanic] : byRest) {
        lastUsed[mechanic] = index;
        mechanics.push_back(static_cast<Mechanic>(mechanic));
    }
    return mechanics;
}

}  // namespace

Hardness HardnessAt(int index) {
    if (index < kFirstRankedIndex || index % 5 < 3) return Hardness::Normal;
    return index % 5 == 3 ? Hardness::Hard : Hardness::Superhard;
}

bool IsIntroduction(int index) {
    return std::ranges::count(kIntroducedAt, index) > 0;
}

bool IsHandMade(int index) {
    return index < kOpeningLevels || IsIntroduction(index);
}

std::vector<Recipe> PlanRecipes() {
    Dice dice(kSeed);
    Deck outlines(Outlines().size()), patterns(SettlerPatterns().size()), leadShapes(kLeadShapes.size());
    std::array lastUsed = kIntroducedAt;
    std::vector<Recipe> recipes;
    for (int index = 0; index < kLevelCount; ++index) {
        if (IsHandMade(index)) continue;
        const BoardSize size = SizeAt(index, dice);
        const auto rethrows = kRethrows.find(index + 1);
        recipes.push_back({.index = index,
                           .hardness = HardnessAt(index),
                           .width = size.width,
                           .height = size.height,
                           .colorCount = size.colors,
                           .outline = outlines.Deal(dice),
                           .pattern = patterns.Deal(dice),
                           .leadShape = kLeadShapes[leadShapes.Deal(dice)],
                           .mechanics = MechanicsAt(index, lastUsed, dice),
                           .difficulty = DifficultyAt(index),
                           .seed = dice.NextSeed() + (rethrows != kRethrows.end() ? rethrows->second : 0)});
    }
    return recipes;
}

}  // namespace contentgen::levels
