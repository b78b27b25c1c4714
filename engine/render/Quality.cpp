#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

#include "engine/core/PerRun.h"

namespace engine::render::Quality {
namespace {

constexpr std::array<std::string_view, 4> kNames{"Low", "Medium", "High", "Ultra"};
constexpr std::array<int, kNames.size()> kSampleCounts{1, 2, 4, 8};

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

int SampleCount() {
    return kSampleCounts[static_cast<std::size_t>(Level())];
}

}  // namespace engine::render::Quality
