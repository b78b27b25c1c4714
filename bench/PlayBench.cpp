#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>

#include <benchmark/benchmark.h>

#include "bench/Budgets.h"
#include "bench/Stage.h"
#include "engine/core/Time.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kDraggedFrames = 1500;

/// With this variable set Mesa takes every draw and does nothing, so the game's own share of drawing can be timed too.
bool IsRasteriserOff() {
    return std::getenv("GALLIUM_NOOP") != nullptr;  // NOLINT(concurrency-mt-unsafe)
}

/// The cost of each frame of one drag over a level, in milliseconds. Every run of it is the same, so the least that a
/// frame ever took is its cost without whatever else the machine was doing.
class DragCosts {
public:
    explicit DragCosts(LevelData level) : _level(std::move(level)) {}

    void Run() {
        Stage stage(_level, IsRasteriserOff() ? Stage::Drawing::EveryFrame : Stage::Drawing::Off);
        stage.GoHome();
        stage.Play();
        for (double& least : _frames) {
            const auto start = Clock::now();
            stage.Stir();
            least = std::min(least, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }

    double Percentile(std::size_t percent) const {
        std::vector<double> sorted = _frames;
        std::ranges::sort(sorted);
        return sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    LevelData _level;
    std::vector<double> _frames = std::vector(kDraggedFrames, std::numeric_limits<double>::max());
};

void Dragging(benchmark::State& state) {
    const int index = FullestLevel();
    DragCosts shipped(ShippedFiles().ReadLevel(index));
    DragCosts fourfold(Quadrupled(ShippedFiles().ReadLevel(index)));
    while (state.KeepRunning()) {
        shipped.Run();
        fourfold.Run();
    }
    state.counters["p50_ms"] = shipped.Percentile(50);
    state.counters["x4_p50_ms"] = fourfold.Percentile(50);
    state.counters["x4_p99_ms"] = fourfold.Percentile(99);
    Budgets::AtMost(1, "ms",
                    fmt::format("game CPU per {} frame, p99, dragging on level {} (the fullest)",
                                IsRasteriserOff() ? "drawn" : "undrawn", index + 1),
                    shipped.Percentile(99));
    Budgets::AtMost(4.5, "times", "the same with four times the pieces",
                    fourfold.Percentile(99) / shipped.Percentile(99));
}
BENCHMARK(Dragging)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The moves fall on every phase of the physics steps against the frames.
void PointerLatency(benchmark::State& state) {
    Stage stage(testing::Sketch("| A . . . r\nA red"));
    stage.GoHome();
    stage.Play();
    stage.finger.PickUp(0);
    const SceneObject& model = *testing::BoardView::Board().Seats().front()->seatModel;

    int slowest = 0;
    int move = 0;
    while (state.KeepRunning()) {
        const Vec3 before = model.Position();
        stage.finger.Move({++move % 2 * 4, 0});
        int frames = 1;
        for (; glm::distance(model.Position(), before) < 0.05f && frames < 60; ++frames) stage.RunFrame();
        slowest = std::max(slowest, frames);
        for (; frames < 61; ++frames) stage.RunFrame();
    }
    Budgets::AtMost(2, "frames", "pointer move to seat motion, worst", slowest);
}
BENCHMARK(PointerLatency)->Iterations(24)->Unit(benchmark::kMillisecond);

void PlayWithoutDrawing(benchmark::State& state) {
    const int index = FullestLevel();
    const std::vector<contentgen::levels::RecordedDrag> drags = ShippedFiles().ReadSolution(index);
    Stage stage(ShippedFiles().ReadLevel(index));
    stage.GoHome();
    stage.Play();

    const double gameStart = Time::RealNow();
    const auto start = Clock::now();
    while (state.KeepRunning()) {
        for (const auto& drag : drags) {
            testing::Finger::Path path;
            for (const std::vector<int>& corner : drag.path) path.emplace_back(corner.at(0), corner.at(1));
            stage.finger.Drag(drag.seat, path, drag.hold);
        }
        // The success panel comes in.
        stage.finger.Wait(3);
    }
    const std::chrono::duration<double> taken = Clock::now() - start;
    stage.WaitForControl("collectBtn");
    Budgets::AtLeast(100, "times", "winning that level with no rendering, against real time",
                     (Time::RealNow() - gameStart) / taken.count());
}
BENCHMARK(PlayWithoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
