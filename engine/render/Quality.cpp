#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

#include "engine/core/PerRun.h"

namespace engine::render::Quality {
namespace {

constexpr std::array<std::string_view, 4> kNames{"Low", "Medium", "High", "Ultra"};
constexpr std::array<Smoothing, kNames.size()> kSmoothings{{{}, {.filters = true}, {.samples = 4}, {.samples = 8}}};

struct Choice {
    int level = 2;
};

PerRun<Choice> choice;

}  // namespace

std::span<const std::string_view> Names() {
    return kNames;
}

int Level() {
    return choice->level;
}

void SetLevel(int level) {
    choice->level = std::clamp(level, 0, static_cast<int>(kNames.size()) - 1);
}

Smoothing EdgeSmoothing(bool isSoftwareRenderer) {
    const Smoothing smoothing = kSmoothings[static_cast<std::size_t>(Level())];
    const bool isHighest = Level() + 1 == std::ssize(kNames);
    return isSoftwareRenderer && smoothing.samples > 1 && !isHighest ? Smoothing{.filters = true} : smoothing;
}

}  // namespace engine::render::Quality
