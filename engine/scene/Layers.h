#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// One bit per layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The named layers that objects are sorted into for collisions, casts and cameras. "Default" is layer 0; any other
/// name gets its number on first use.
namespace Layers {

inline constexpr int kMaxCount = 16;

int Index(std::string_view name);
std::string Name(int index);
LayerMask Mask(std::initializer_list<std::string_view> names);

constexpr bool Contains(LayerMask mask, int index) {
    return (mask >> index & 1) != 0;
}

}  // namespace Layers
}  // namespace engine
