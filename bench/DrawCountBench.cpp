/*
 * Steps through the home screen, the screens around a level and every shipped level, and draws
 * each a few times. One Busiest goes through all of these walks and keeps the highest draw calls
 * and triangles together with the screen they came from. Only those two peaks are held against
 * budgets, after the last walk.
 */
#include <benchmark/benchmark.h>

#include "bench/Budgets.h"
#include "bench/Stage.h"

namespace bench {
namespace {

using namespace Corvane::Quarrow::Scripts;

/// The highest counts that any screen has drawn.
class Busiest {
public:
    /// Draws the screen a few times in the next seconds.
    void Watch(Stage& stage, const std::string& screen, double seconds) {
        constexpr double kInterval = 0.25;
        // Each round advances the game before it draws, so 4 seconds give 16 pictures and 0.25
        // seconds give one.
        for (double watched = 0; watched < seconds; watched += kInterval) {
            stage->Step(kInterval);
            stage->Picture();
        }
        const testing::DriverStats stats = stage->TakeStats();
        // Pairs compare by count first and by name only on a tie. The two peaks are kept apart, as
        // they may come from different screens.
        _drawCalls = std::max(_drawCalls, {stats.drawCalls, screen});
        _triangles = std::max(_triangles, {stats.triangles, screen});
    }

    void Report() const {
        Budgets::AtMost(60, "", fmt::format("draw calls, any screen ({})", _drawCalls.second), _drawCalls.first);
        Budgets::AtMost(40000, "", fmt::format("triangles, any screen ({})", _triangles.second), _triangles.first);
    }

private:
    std::pair<int, std::string> _drawCalls;
    std::pair<int, std::string> _triangles;
};

// Expects a stage that has not been started, as GoHome starts the game.
void WatchHome(Stage& stage, Busiest& busiest) {
    stage.GoHome();
    stage.Tap("ShopTabButton");
    busiest.Watch(stage, "the shop", 1);
    stage.Tap("HomeTabButton");
    busiest.Watch(stage, "home and its popups", 4);
}

// Puts one level after another onto the board of the running game, without going back through the
// home screen. A seat is held while the picture is taken, and let go before the next level
// replaces the board.
void WatchEveryLevel(Stage& stage, Busiest& busiest) {
    PuzzleBoardProcessor& board = testing::BoardView::Board();
    int index = 0;
    for (const LevelData& level : ShippedLevels()) {
        board.ClearBoard(false);
        board.SetLevelData(level);
        board.CreateBoard(0);
        board.puzzlePlayer->SetPuzzleActive(true);
        stage.finger.PickUp(ShippedFiles().ReadSolution(index).front().seat);
        // The index counts from zero for the solution read above; the increment makes it the
        // level's number for the label and moves on to the next level.
        busiest.Watch(stage, fmt::format("level {}, dragging", ++index), 0.25);
        stage.finger.Release();
        stage.finger.WaitForCalm();
    }
}

void WatchLevelScreens(Stage& stage, Busiest& busiest) {
    // These two boosters wait for a target, so each is closed again without being used. Booster 0
    // is the freeze and needs no target.
    for (const int booster : {1, 2}) {
        stage.Tap(fmt::format("ActivateBooster{}", booster));
        busiest.Watch(stage, "picking a booster's target", 1);
        stage.Tap("BoosterSelectNotiBox/Close");
    }
    stage.Tap("ActivateBooster0");
    busiest.Watch(stage, "the freeze", 3);
    stage.Tap("replayButton");
    busiest.Watch(stage, "a popup over a level", 1);
    stage.Tap("OnOk");
    busiest.Watch(stage, "a restart", 3);
    stage.PressKey("F1");
    busiest.Watch(stage, "the success panel", 4);
}

void DrawCounts(benchmark::State& state) {
    LevelData fullest = ShippedFiles().ReadLevel(FullestLevel());
    // An hour on the clock, so that time does not run out while the level's screens are watched.
    fullest.durationInSeconds = 3600;
    Busiest busiest;
    while (state.KeepRunning()) {
        {
            // The inner scope ends this game before the next one is set up.
            Stage stage(fullest);
            WatchHome(stage, busiest);
        }
        // Each walk gets a fresh game, since the first one ends on the success panel and the
        // second needs a running level.
        for (const auto watch : {WatchLevelScreens, WatchEveryLevel}) {
            Stage stage(fullest);
            // Has to be set before GoHome, which starts the game.
            stage.options.game.dev = true;
            stage.GoHome();
            stage.Play();
            watch(stage, busiest);
        }
    }
    busiest.Report();
}
BENCHMARK(DrawCounts)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace bench
