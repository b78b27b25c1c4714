/*
 * Numbers layers by their place in a list that only grows, so a number keeps its name.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/PerRun.h"

namespace engine::Layers {
namespace {

struct LayerList {
    std::vector<std::string> names{"Default"};
};

PerRun<LayerList> layers;

}  // namespace

int Index(std::string_view name) {
    auto& names = layers->names;
    const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the list's size as its index, so a full list refuses new names but
    // still finds old ones.
    if (index == kMaxCount) throw std::length_error("There are too many layers.");
    if (index == std::ssize(names)) names.emplace_back(name);
    return index;
}

std::string Name(int index) {
    return layers->names.at(index);
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // Layers 0 and 2 give 1 | 4 = 5.
    for (const std::string_view name : names) mask |= LayerMask{1} << Index(name);
    return mask;
}

}  // namespace engine::Layers
