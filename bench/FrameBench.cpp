#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/Budgets.h"
#include "bench/Stage.h"
#include "engine/render/Renderer.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kFramesBeforeTheOffers = 90;
constexpr int kDraggedFrames = 480;
constexpr double kBudgetMilliseconds = 12;

/// The median time from the start of a frame until its last pixel is drawn.
double MedianMilliseconds(int frames, const std::function<void()>& runFrame) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        runFrame();
        render::Renderer::Finish();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// At 540 x 960, on whichever renderer the machine gives a context without a display. The budget is meant for the
/// software one, which needs the machine's cores to itself.
void WholeFrame(benchmark::State& state) {
    const int index = FullestLevel();
    double home = 0;
    double level = 0;
    while (state.KeepRunning()) {
        Stage stage(ShippedFiles().ReadLevel(index), Stage::Drawing::EveryFrame);
        stage.GoHome();
        state.SetLabel(render::Renderer::GpuName());
        home = MedianMilliseconds(kFramesBeforeTheOffers, [&] { stage.RunFrame(); });
        stage.Play();
        level = MedianMilliseconds(kDraggedFrames, [&] { stage.Stir(); });
    }
    Budgets::AtMost(kBudgetMilliseconds, "ms", "whole frame, median, on the home screen", home);
    Budgets::AtMost(kBudgetMilliseconds, "ms", fmt::format("whole frame, median, dragging on level {}", index + 1),
                    level);
}
BENCHMARK(WholeFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
