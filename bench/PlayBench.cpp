#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/Budgets.h"
#include "bench/Stage.h"
#include "engine/core/Time.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kDraggedFrames = 1500;

testing::DriverStats MeasureDragging(const LevelData& level) {
    Stage stage(level);
    stage.GoHome();
    stage.Play();
    stage->TakeStats();
    for (int frame = 0; frame < kDraggedFrames; ++frame) stage.Stir();
    return stage->TakeStats();
}

void Dragging(benchmark::State& state) {
    const int index = FullestLevel();
    const LevelData level = ShippedFiles().ReadLevel(index);
    testing::DriverStats shipped;
    testing::DriverStats fourfold;
    while (state.KeepRunning()) {
        shipped = MeasureDragging(level);
        fourfold = MeasureDragging(Quadrupled(level));
    }
    state.counters["p50_ms"] = shipped.cpuMsP50;
    state.counters["x4_p50_ms"] = fourfold.cpuMsP50;
    state.counters["x4_p99_ms"] = fourfold.cpuMsP99;
    Budgets::AtMost(1, "ms", fmt::format("game CPU per frame, p99, dragging on level {} (the fullest)", index + 1),
                    shipped.cpuMsP99);
    Budgets::AtMost(4.5, "times", "the same with four times the pieces", fourfold.cpuMsP99 / shipped.cpuMsP99);
}
BENCHMARK(Dragging)->Iterations(1)->Unit(benchmark::kMillisecond);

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

    const double gameStart = Time::RealNow();
    const auto start = std::chrono::steady_clock::now();
    while (state.KeepRunning()) {
        stage.WaitForLevel();
        for (const auto& drag : drags) {
            testing::Finger::Path path;
            for (const std::vector<int>& corner : drag.path) path.emplace_back(corner.at(0), corner.at(1));
            stage.finger.Drag(drag.seat, path, drag.hold);
        }
        stage.WaitForControl("collectBtn");
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    Budgets::AtLeast(100, "times", "winning that level with no rendering, against real time",
                     (Time::RealNow() - gameStart) / taken.count());
}
BENCHMARK(PlayWithoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
