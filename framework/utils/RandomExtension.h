#pragma once

#include <ranges>

#include "engine/core/Random.h"
#include "framework/Prelude.h"

namespace Norviks::Runtime::Utils::RandomExtension {

/// Shuffles a list or an array in place. It draws once for each element but the first, from the end, so a seed fixes
/// the result on every platform.
template <std::ranges::random_access_range Items>
void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::ranges::size(items)) - 1; i > 0; --i) {
        std::ranges::swap(items[i], items[Random::Range(0, i + 1)]);
    }
}

}  // namespace Norviks::Runtime::Utils::RandomExtension
