#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace glm {

template <length_t Size, class Scalar, qualifier Precision>
void PrintTo(const vec<Size, Scalar, Precision>& vector, std::ostream* out) {
    for (int axis = 0; axis < Size; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ")";
}

}  // namespace glm

namespace testing {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// A vector that equals `expected` but for rounding.
template <class Vector>
auto IsNear(Vector expected) {
    return IsWithin(1e-3f, expected);
}

}  // namespace testing
