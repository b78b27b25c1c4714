/*
 * Converts between Euler angles and quaternions and supplies vector and rounding helpers that give
 * defined results for degenerate input. The conversions share one axis order, so changing
 * `FromEuler` means changing the matrix elements read by `ToEuler`. Short vectors go through
 * `Normalized`, whose exact zero result `LookRotation` tests for.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

float WrapDegrees(float degrees) {
    constexpr float kRoundingNoise = 1e-3f;  // or a hair below 0 would read as 360
    // -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // `axes[2]` is the turned forward axis; its horizontal length is the cosine of the pitch and
    // nears 0 when looking straight up or down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        radians.y = std::atan2(-axes[0].z, axes[0].x);  // looking straight up or down, yaw and roll are one turn
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another sideways axis is needed: +x made
    // perpendicular to `z`, unless `z` itself lies close to x.
    if (x == Vec3{}) x = std::abs(z.x) < 0.9f ? glm::normalize(kRight - z * z.x) : glm::normalize(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kTinyLength * kTinyLength) return 0;
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3{};
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector / length * maxLength : vector;
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range double to int is undefined, so 3e9 is first clamped to
    // 2147483647.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
