/*
 * Tracks the enabled cameras and converts between pixels and the world. PixelViewport gives the
 * camera's area in pixels, and HalfExtent half the size of the view at distance 1; the projection
 * and the picking ray both build on these, so they agree. Pixel rows run downwards while the
 * viewport runs upwards, hence the flipped y.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"

namespace engine::render {
namespace {

PerRun<std::vector<Camera*>> live;

}  // namespace

std::span<Camera* const> Camera::Live() {
    return *live;
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find(*live, nullptr, [](Camera* camera) { return camera->targetTexture.get(); });
    return found == live->end() ? nullptr : *found;
}

PixelRect Camera::PixelViewport() const {
    const Vec2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    // A viewport from (0, 0.5) to (1, 1) on 800 by 600 pixels becomes the top half, from (0, 0) to
    // (800, 300).
    const Vec2i topLeft = glm::round(Vec2(viewport.min.x, 1 - viewport.max.y) * size);
    const Vec2i bottomRight = glm::round(Vec2(viewport.max.x, 1 - viewport.min.y) * size);
    // At least one pixel, or HalfExtent could divide by zero.
    return {topLeft, glm::max(bottomRight - topLeft, 1)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent() * nearPlane;
    // Applied after the projection, the shift is multiplied by w and so moves the picture evenly
    // at every depth. ScreenPointToRay subtracts it again.
    return glm::translate(Mat4(1), Vec3(lensShift, 0)) *
           glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const PixelRect rect = PixelViewport();
    const Vec2 fromCenter = ((point - Vec2(rect.origin)) / Vec2(rect.size) - 0.5f) * Vec2(2, -2);
    const Vec3 along = Object().Rotation() * Vec3((fromCenter - lensShift) * HalfExtent(), 1);
    // `along` reaches 1 forward, so this starts the ray on the near plane.
    return {Object().Position() + along * nearPlane, glm::normalize(along)};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const PixelRect rect = PixelViewport();
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    return Vec2(rect.origin) + (Vec2(clip.x, -clip.y) / clip.w * 0.5f + 0.5f) * Vec2(rect.size);
}

void Camera::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, fieldOfView, narrowestAspect, lensShift, nearPlane, farPlane, backgroundColor);
}

Surface& Camera::OffScreenSurface(Vec2i size, int samples) {
    if (!_offScreenSurface || _offScreenSurface->Size() != size || _offScreenSurface->Samples() != samples) {
        _offScreenSurface = std::make_unique<Surface>(size, samples);
    }
    return *_offScreenSurface;
}

void Camera::OnEnable() {
    live->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*live, this);
    ReleaseOffScreenSurface();
}

Vec2 Camera::HalfExtent() const {
    const Vec2 size = PixelViewport().size;
    const float aspect = size.x / size.y;
    // Below the narrowest aspect the view grows to keep its width: with 1.6 asked for and an
    // aspect of 0.8, the factor is 2 and the half width stays 1.6 times the tangent.
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, narrowestAspect / aspect);
}

}  // namespace engine::render
