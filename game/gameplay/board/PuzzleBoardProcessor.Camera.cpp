/*
 * Places the board camera and lets held keys zoom it and turn its base. The distance comes from
 * the level when it sets one, else from the table row nearest in size. AdjustCameraPosition stores
 * the factor and rotation it applies, and the zoom in Update goes on from these.
 */
#include "game/gameplay/board/PuzzleBoardProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr Vec3 kFrontView{80, 0, 0};
constexpr Vec3 kOppositeView{100, 0, 180};
constexpr float kZoomPerSecond = 0.1f;
constexpr float kTurnDegreesPerSecond = 20;

void TurnWhileHeld(SceneObject& object, std::string_view key, Vec3 axis) {
    if (!Input::IsKeyHeld(key)) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate. Multiplying on the
    // right turns the object about its own axes.
    const float radians = glm::radians(kTurnDegreesPerSecond * Time::Delta());
    object.SetLocalRotation(object.LocalRotation() * glm::angleAxis(radians, axis));
}

}  // namespace

void PuzzleBoardProcessor::SetBoardCameraPosition(int rotation) {
    if (_currentLevelData && _currentLevelData->cameraDistanceMultiplier > 0) {
        return AdjustCameraPosition(_currentLevelData->cameraDistanceMultiplier, rotation);
    }
    // Sizes are compared as points: for a 12 by 16 board, a 12 by 14 row is 2 away and a 10 by 10
    // row about 6.3. On a tie the earlier row wins, and an empty table leaves the camera as it is.
    const auto nearest = std::ranges::min_element(boardCameraConfigs, {}, [this](const BoardCameraConfig& row) {
        return glm::length(Vec2(row.boardSize - _gridSize));
    });
    if (nearest != boardCameraConfigs.end()) AdjustCameraPosition(nearest->cameraDistanceMultiplier, rotation);
}

void PuzzleBoardProcessor::AdjustCameraPosition(float factor, int rotation) {
    currentCameraDistanceMultiplier = factor;
    currentCameraRotation = rotation;
    // Only the sign of the rotation counts: above 0 the camera stands on the other side, with z
    // mirrored.
    const bool isOpposite = rotation > 0;
    mainCamera->Object().SetPosition(_mainCamBasePos * factor * Vec3(1, 1, isOpposite ? -1 : 1));
    mainCamera->Object().SetEulerAngles(isOpposite ? kOppositeView : kFrontView);
}

void PuzzleBoardProcessor::AddBoardCameraConfig() {
    if (std::ranges::count(boardCameraConfigs, _gridSize, &BoardCameraConfig::boardSize) > 0) {
        return Log::Warning("Board configuration already exists");
    }
    boardCameraConfigs.push_back({.boardSize = _gridSize});
}

void PuzzleBoardProcessor::Update() {
    const float zoom = kZoomPerSecond * Time::Delta();
    if (Input::IsKeyHeld("PageUp")) {
        AdjustCameraPosition(currentCameraDistanceMultiplier - zoom, currentCameraRotation);
    } else if (Input::IsKeyHeld("PageDown")) {
        AdjustCameraPosition(currentCameraDistanceMultiplier + zoom, currentCameraRotation);
    }

    TurnWhileHeld(*cameraBase, "Left", -kUp);
    TurnWhileHeld(*cameraBase, "Right", kUp);
    TurnWhileHeld(*cameraBase, "Up", kRight);
    TurnWhileHeld(*cameraBase, "Down", -kRight);
    // Comes after the turns, so the reset wins while Space is held.
    if (Input::IsKeyHeld("Space")) cameraBase->SetLocalRotation(kNoRotation);
}

}  // namespace Corvane::Quarrow::Scripts
