/*
 * Holds the level names and the chosen level for the run, and maps the level to a way of smoothing
 * edges.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

#include "engine/core/PerRun.h"

namespace engine::render::Quality {
namespace {

constexpr std::array<std::string_view, 4> kNames{"Low", "Medium", "High", "Ultra"};
constexpr std::array<Smoothing, kNames.size()> kSmoothings{{{}, {.filters = true}, {.samples = 4}, {.samples = 8}}};

struct Choice {
    std::span<const std::string_view> names = kNames;
    int level = 2;
};

PerRun<Choice> choice;

}  // namespace

std::span<const std::string_view> Names() {
    return choice->names;
}

void SetNames(std::span<const std::string_view> names) {
    choice->names = names;
}

int Level() {
    return choice->level;
}

void SetLevel(int level) {
    // The lower bound is applied last, so an empty list gives 0 instead of -1.
    choice->level = std::max(0, std::min(level, static_cast<int>(Names().size()) - 1));
}

Smoothing EdgeSmoothing(bool isSoftwareRenderer) {
    // Levels past the table use its last entry: level 6 smooths like level 3.
    const std::size_t index = std::min(static_cast<std::size_t>(Level()), kSmoothings.size() - 1);
    const Smoothing smoothing = kSmoothings[index];
    const bool isHighest = index + 1 == kSmoothings.size();
    // In software, level 2 filters instead of taking 4 samples, while level 3 keeps its 8.
    return isSoftwareRenderer && smoothing.samples > 1 && !isHighest ? Smoothing{.filters = true} : smoothing;
}

}  // namespace engine::render::Quality
