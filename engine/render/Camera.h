#pragma once

#include <span>

#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace engine::render {

/// Looks along its object's +z, in perspective. Everything but drawing works without a context.
class Camera final : public Component {
public:
    /// In the order in which they are drawn.
    static std::span<Camera* const> Live();

    /// The first live camera that draws to the window.
    static Ref<Camera> Main();

    /// The part of the window, or of the target texture, that it fills.
    PixelRect PixelViewport() const;
    Mat4 ViewProjection() const;

    /// Starts at the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;

    void Fields(FieldTable& table) override;

    /// Vertical, in degrees.
    float fieldOfView = 60;

    /// A viewport whose width over height is less than this widens the vertical view, so that nothing is cut off at
    /// the sides.
    float narrowestAspect = 0;

    /// Slides the picture right and up without changing its perspective, in halves of its size.
    Vec2 lensShift{0};

    float nearPlane = 0.3f;
    float farPlane = 1000;
    Color backgroundColor = kBlack;
    LayerMask cullingMask = kAllLayers;

    /// In fractions of the target, from its bottom left.
    Bounds2 viewport{{0, 0}, {1, 1}};

    /// The window when null.
    RenderTexturePtr targetTexture;

    /// For the renderer: where the picture is drawn before its edges are smoothed. It goes when the camera is
    /// disabled.
    Surface& OffScreenSurface(Vec2i size, int samples);
    void ReleaseOffScreenSurface() { _offScreenSurface.reset(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the picture's width and height at a distance of 1.
    Vec2 HalfExtent() const;

    std::unique_ptr<Surface> _offScreenSurface;
};

}  // namespace engine::render
