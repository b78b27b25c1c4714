/*
 * Sets up a bare scene with the game's board and player, and a FakeSession in place of the game
 * around them. The session passes pointer events on to the player and counts wins; TestBoard loads
 * levels and moves seats with a finger, running frames until the board has settled.
 */
#include "tests/support/TestBoard.h"

#include "app/scenes/Board.h"
#include "contentgen/levels/handmade/Sketch.h"
#include "contentgen/levels/output/LevelFiles.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"

namespace testing {

using namespace engine;

// `player` must be assigned before this runs, which the scene's builder below does.
void FakeSession::Awake() {
    IEditMode::Register(Ref<IEditMode>(this));
    player->OnBoosterModeChanged.Add(this, [this](bool isOn) { isBoosterMode = isOn; });
    player->puzzleBoardProcessor->OnBoardClear.Add(this, [this] { ++wins; });
}

void FakeSession::Update() {
    for (const auto& [kind, position] : Input::PointerEvents()) {
        if (kind == Input::PointerEvent::Kind::Press) player->QuerryPointerPress(position);
        if (kind == Input::PointerEvent::Kind::Release) player->QuerryPointerRelease(position);
    }
}

Scripts::LevelData Sketch(std::string_view drawing) {
    return contentgen::levels::ToLevelData({.puzzle = contentgen::levels::ReadSketch(drawing), .seconds = 60});
}

TestBoard::TestBoard() {
    Screen::SetSize(Driver::kDefaultSize);
    // The builder fills session, board and player, which the other methods rely on.
    Scenes::Register("Board", [this] {
        session = SceneObject::Create("Session").AddComponent<FakeSession>();
        const app::BoardParts parts = app::AddBoard();
        board = parts.board;
        player = session->player = parts.player;
        player->gameManager = session;
    });
    Scenes::Load("Board");
    RunFrames(1);
}

// The level data must be set before the reset, and the board takes some frames to become ready.
void TestBoard::Load(Scripts::LevelData level) {
    board->SetLevelData(std::move(level));
    Restart();
    WaitUntilReady();
}

void TestBoard::Restart() {
    board->ResetLevel();
    player->SetPuzzleActive(true);
    player->Refresh();
}

void TestBoard::WaitUntilReady() {
    for (int frame = 0; !board->IsBoardReady(); ++frame) {
        // Gives up after some 1800 frames instead of hanging the test.
        if (frame > 30 * 60) throw std::runtime_error("The board never became ready.");
        RunFrames(1);
    }
}

void TestBoard::UseBooster(int index, Vec2 target) {
    player->ActivateBooster(index, session);
    finger.Tap(target);
}

// Holds the seat towards the point for 0.6 seconds, then returns the cell where it came to rest; a
// blocked seat gives its old cell.
Vec2i TestBoard::Shove(int seatID, Vec2 toward) {
    finger.Press(CellOf(seatID));
    finger.Move(toward);
    finger.Wait(0.6);
    finger.Release();
    finger.WaitForCalm();
    return CellOf(seatID);
}

// Worked out from where the seat's object stands in the world, not from the level data.
Vec2i TestBoard::CellOf(int seatID) const {
    return board->GetGridPositionFromRandomWorldPosition(SeatOf(seatID).Object().Position());
}

}  // namespace testing
