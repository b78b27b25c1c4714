/*
 * Puts a small level in place of the first level file and plays it by finger, waiting on the
 * screen and the board.
 */
#include "tests/support/LevelScenario.h"

namespace testing {

LevelScenario::LevelScenario(const Scripts::LevelData& level) {
    SetResource("Levels/Level_base/Level_1.json", engine::json::ToText(level));
}

void LevelScenario::StartLevel() {
    Start();
    WaitForLevel();
}

void LevelScenario::WaitForLevel() {
    WaitUntil("the level", [this] {
        // Checked at each poll, so a start without a home screen simply skips the tap.
        if (const auto play = FindControl("playButton")) TapAt(*play);
        const Scripts::PuzzleBoardProcessor& board = BoardView::Board();
        return board.IsBoardReady() && board.HasColoredSeat() && board.puzzlePlayer->IsPuzzleActive();
    });
}

void LevelScenario::StartCountdown() {
    finger.Drag(0, {});
}

void LevelScenario::Win() {
    finger.Drag(0, {{4, 2}});
    finger.Drag(1, {{4, 0}});
}

void LevelScenario::RunOutOfTime() {
    StartCountdown();
    // The wait grows with the level: 30 seconds of countdown allow 30 + kPatience.
    WaitForControl("OnGiveUp", BoardView::Board().CurrentLevelData()->durationInSeconds + kPatience);
}

}  // namespace testing
