#pragma once

#include <algorithm>

namespace Corvane::Quarrow::Scripts::UI {

/// How full a bar is, from 0 to 1. It is full when there is nothing to fill.
inline float Share(int part, int whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) : 1;
}

}  // namespace Corvane::Quarrow::Scripts::UI
