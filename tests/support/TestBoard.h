#pragma once

#include <string_view>

#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/input/PuzzlePlayer.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"
#include "tests/driver/BoardView.h"
#include "tests/driver/Finger.h"
#include "tests/support/Frames.h"
#include "tests/support/TestPlatform.h"

namespace testing {

namespace Scripts = Corvane::Quarrow::Scripts;

/// Stands in for everything above the puzzle: it passes the pointer on, and notes what it is told.
class FakeSession final : public engine::Component,
                          public Scripts::ILevelController,
                          public Scripts::ILevelHud,
                          public Scripts::IBoosterButton,
                          public Scripts::IEditMode {
public:
    engine::Ref<Scripts::PuzzlePlayer> player;
    bool isEditMode = false;
    bool isFrozen = false;
    bool isNoticeOpen = false;
    bool isHighlighting = false;
    bool isBoosterMode = false;
    int detonations = 0;
    int wins = 0;
    int freezeSecondsShown = 0;

    bool TimerStarted() const override { return true; }
    void SetFreezeTimer(bool isFreeze) override { isFrozen = isFreeze; }
    void OnSettlerBombDetonated() override { ++detonations; }
    Scripts::ILevelHud& Hud() const override { return *_hud; }

    void SetBackgroundColor(int /*skinID*/) override {}
    void HideTutorialHandMoveUpDown() override {}
    void UpdateLevelFreezeTimerText(int time, int /*totalFreezeTime*/) override { freezeSecondsShown = time; }
    void OpenTargetSelectPanel(int /*index*/) override { isNoticeOpen = true; }
    void CloseTargetSelectPanel(bool /*unPause*/) override { isNoticeOpen = false; }
    void HighlightSeats() override { isHighlighting = true; }
    void HighlightSetters() override { isHighlighting = true; }
    void StopHighlight() override { isHighlighting = false; }

    void UpdateFill(float /*fillAmount*/, int /*secondLeft*/) override {}
    bool LevelEditMode() const override { return isEditMode; }

private:
    void Awake() override;
    void Update() override;

    Scripts::ILevelHud* _hud = this;
};

/// A level drawn as `contentgen::levels::ReadSketch` reads it. Its bottom left cell is (0, 0), and seat A has the id 0.
Scripts::LevelData Sketch(std::string_view drawing);

/// The game's real board on the bare engine, without the screens around it.
class TestBoard {
public:
    static constexpr int kFreeze = 0;
    static constexpr int kHammer = 1;
    static constexpr int kWand = 2;

    TestBoard();

    /// Starts a level as the game does, and waits until it is ready.
    void Load(Scripts::LevelData level);
    void Load(std::string_view drawing) { Load(Sketch(drawing)); }
    /// Starts the level again as the game does, without waiting.
    void Restart();
    void WaitUntilReady();

    /// Presses a booster's button and taps its target.
    void UseBooster(int index, engine::Vec2 target);
    /// Pulls a seat toward a cell that it may not reach, lets go, and gives the cell on which it comes to rest.
    engine::Vec2i Shove(int seatID, engine::Vec2 toward);

    Scripts::Seat& SeatOf(int id) const { return *board->GetSeatByUniqueID(id); }
    engine::Vec2i CellOf(int seatID) const;
    Scripts::Elevator& FirstElevator() const { return *board->GetElevators().at(0); }

    TestPlatform platform;
    engine::Ref<Scripts::PuzzleBoardProcessor> board;
    engine::Ref<Scripts::PuzzlePlayer> player;
    engine::Ref<FakeSession> session;
    Finger finger{[] { RunFrames(1); }};
};

}  // namespace testing
