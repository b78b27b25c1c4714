#include "app/art/BoardCamera.h"

#include "app/art/Skins.h"
#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"
#include "engine/render/DrawList.h"
#include "game/gameplay/outline/PerformanceOutlineRenderFeature.h"

namespace app::art {
namespace {

constexpr float kPitch = 80;
constexpr float kFieldOfView = 28;
constexpr float kAspect = 9.0f / 16;
constexpr Vec2i kLargestBoard{10, 12};

/// The sizes in the table, in cells. It reaches past the shipped boards, for the level editor.
constexpr int kFewestCells = 3;
constexpr int kMostCells = 16;

/// Smaller boards are framed like this one, so that their pieces do not look huge.
constexpr Vec2 kClosestFraming{4.6f, 5};

/// What the wall adds to each side of the board, and the shares of the screen that board and wall may fill.
constexpr float kWall = 0.55f;
constexpr Vec2 kScreenShare{0.955f, 0.66f};

/// Tilts the board toward the top of the screen, since the lower bar with the boosters is the taller one.
constexpr float kAimBelowCenter = 0.55f;

/// Soft light behind the board. It is only there while a level is.
class Backdrop final : public render::Drawable {
public:
    Backdrop() { _material.queue = kBackdropQueue; }

    void Submit(render::DrawList& list) const override {
        if (render::Material::Globals().GetFloat("_DarkGlobal") <= 0) return;
        list.UseMaterial(_material);
        list.Add(*UnitQuad(), Mat4(1));
    }

private:
    render::Material _material{"Backdrop"};
};

/// How far from the board's centre the camera must be. The near edge is closer to it and so looks the largest.
float DistanceFor(Vec2i cells) {
    const Vec2 half = glm::max(Vec2(cells), kClosestFraming) + kWall;
    const Vec2 slope = Vec2(kAspect, 1) * std::tan(glm::radians(kFieldOfView / 2)) * kScreenShare;
    const float nearEdge = half.y * std::cos(glm::radians(kPitch)) + kWall;
    return std::max(half.x / slope.x, half.y * std::sin(glm::radians(kPitch)) / slope.y) + nearEdge;
}

std::vector<BoardCameraConfig> FramingTable() {
    std::vector<BoardCameraConfig> rows;
    for (int height = kFewestCells; height <= kMostCells; ++height) {
        for (int width = kFewestCells; width <= kMostCells; ++width) {
            rows.push_back({Vec2i(width, height) * 2, DistanceFor({width, height}) / DistanceFor(kLargestBoard)});
        }
    }
    return rows;
}

}  // namespace

BoardCamera AddBoardCamera(SceneObject& parent) {
    SceneObject& base = parent.AddChild("CameraBase");
    const Vec3 position = FromEuler({kPitch - kAimBelowCenter, 0, 0}) * kForward * -DistanceFor(kLargestBoard);
    SceneObject& eye = AddJoint(base, "MainCamera", position, {kPitch, 0, 0});

    auto& camera = eye.AddComponent<render::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.narrowestAspect = kAspect;
    camera.nearPlane = 5;
    camera.farPlane = 300;
    camera.backgroundColor = kSkins.front().background;
    camera.cullingMask = ~Layers::Mask({kHomeStageLayer});
    eye.AddComponent<Backdrop>();
    eye.AddComponent<PerformanceOutlineRenderFeature>();
    return {base, camera, FramingTable()};
}

}  // namespace app::art
