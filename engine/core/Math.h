#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed with y up; angles are degrees, and a positive yaw turns clockwise seen from above.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, with each angle in 0 .. 360.
Vec3 ToEuler(Quat rotation);

inline Quat FromYaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

/// The rotation that points +z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// Like `glm::normalize`, but a vector too short to have a direction gives zero.
Vec3 Normalized(Vec3 vector);

Vec3 ClampLength(Vec3 vector, float maxLength);

/// The nearest integer, with halves going to the even one. Saturates, and gives 0 for a NaN.
int RoundToInt(double value);

/// Drops the fraction. Saturates, and gives 0 for a NaN.
int TruncateToInt(double value);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle.
struct Bounds2 {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Bounds2&) const = default;
};

}  // namespace engine
