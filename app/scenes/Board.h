#pragma once

#include "app/Prelude.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/effects/CameraManager.h"
#include "game/gameplay/input/PuzzlePlayer.h"

namespace app {

struct BoardParts {
    PuzzleBoardProcessor& board;
    /// Its `gameManager` is left for the caller to wire.
    PuzzlePlayer& player;
    CameraManager& cameraManager;
};

/// The empty board with its camera and input, and the persistent seat pools and effects that it draws on.
BoardParts AddBoard();

}  // namespace app
