#pragma once

#include "engine/json/Json.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"

/// Looks at the running game's board, in grid units.
namespace testing::BoardView {

/// Throws while the game has no board.
Corvane::Quarrow::Scripts::PuzzleBoardProcessor& Board();

/// The window pixel of a grid position on the ground.
engine::Vec2 PixelOf(engine::Vec2 gridPosition);

/// Where a piece stands, unrounded.
engine::Vec2 PositionOf(const engine::Component& piece);

/// Whether the board is ready, and its seats, standing settlers and elevators. All is empty while there is no board.
engine::Json Describe();

}  // namespace testing::BoardView
