/*
 * Builds the empty puzzle board and the objects it works with: materials, templates, effects, the
 * pool manager, a ground to touch, the camera and the player's input. AddBoard also links the
 * board and the PuzzlePlayer to each other, so that each can call on the other. The caller gets
 * references to the board, the player and the camera manager.
 */
#include "app/scenes/Board.h"

#include "app/art/BoardCamera.h"
#include "app/art/Effects.h"
#include "app/art/kit/Materials.h"
#include "app/templates/BoardTemplates.h"
#include "app/templates/GroundTemplates.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/board/BoardLayers.h"
#include "game/gameplay/seats/ObjectPoolingManager.h"

namespace app {
namespace {

/// The finger is followed on this plane, also far beyond the board.
void AddGroundPlane(SceneObject& parent) {
    SceneObject& ground = parent.AddChild("Ground");
    ground.SetLayer(Layers::Index(BoardLayers::kGround));
    // The slab is 1 thick, with its top at height 0.
    ground.AddComponent<physics::Collider>(std::vector{physics::Shape::Box({}, Vec2(physics::kFar))},
                                           physics::HeightRange{-1, 0});
}

}  // namespace

BoardParts AddBoard() {
    art::InstallMaterials();
    RegisterBoardTemplates();
    art::AddEffectsManager();
    SceneObject::Create("ObjectPoolingManager").AddComponent<ObjectPoolingManager>();

    SceneObject& root = SceneObject::Create("Board");
    auto& board = root.AddComponent<PuzzleBoardProcessor>();
    board.seatsParent = root.AddChild("Pieces");
    board.obstaclesParent = root.AddChild("Border");
    board.moduleObstaclePrefabs = BorderTemplates();
    AddGroundPlane(root);

    art::BoardCamera camera = art::AddBoardCamera(root);
    board.mainCamera = camera.camera;
    board.cameraBase = camera.base;
    board.boardCameraConfigs = std::move(camera.configs);
    // It sits on the camera's base object and is given the camera itself.
    auto& cameraManager = camera.base->AddComponent<CameraManager>();
    cameraManager.boardScreenCamera = camera.camera;

    auto& player = root.AddChild("PuzzlePlayer").AddComponent<PuzzlePlayer>();
    player.puzzleBoardProcessor = board;
    board.puzzlePlayer = player;
    return {board, player, cameraManager};
}

}  // namespace app
