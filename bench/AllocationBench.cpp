/*
 * Plays the fullest shipped level, then lets it idle for 900 frames and counts the heap
 * allocations of each frame. Frames in which a one-second event fired go into a separate sum,
 * which is only shown as a counter. The budget of none applies to the other frames.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/Budgets.h"
#include "bench/Stage.h"
#include "game/data/TimeManager.h"

namespace bench {
namespace {

using namespace engine;
using Corvane::Quarrow::Scripts::TimeManager;

/// Long enough for every settler to have fidgeted once. The frames are drawn, and the countdown runs.
void IdleLevel(benchmark::State& state) {
    Stage stage(ShippedFiles().ReadLevel(FullestLevel()), Stage::Drawing::EveryFrame);
    stage.GoHome();
    stage.Play();
    stage.finger.Drag(ShippedFiles().ReadSolution(FullestLevel()).front().seat, {});
    stage.finger.Wait(2);

    bool isTick = false;
    const Lifetime listening;
    // Both events set the same flag. It is cleared as each frame's count is booked, so a tick
    // marks just the frame it fell in.
    TimeManager::Instance()->OnASecondPassed.Add(listening, [&] { isTick = true; });
    TimeManager::Instance()->OnASecondPassedRealtime.Add(listening, [&] { isTick = true; });

    std::size_t idleAllocations = 0;
    std::size_t tickAllocations = 0;
    while (state.KeepRunning()) {
        // The count belongs to this thread, so what other threads allocate during the frame is
        // left out.
        const std::size_t before = AllocationCount();
        stage.RunFrame();
        (std::exchange(isTick, false) ? tickAllocations : idleAllocations) += AllocationCount() - before;
    }
    state.counters["in_ticks"] = static_cast<double>(tickAllocations);
    Budgets::AtMost(0, "", "heap allocations in 15 s of idle frames, apart from the ticks",
                    static_cast<double>(idleAllocations));
}
// The budget's text speaks of 15 s, which is 900 frames at 60 a second, so the two change
// together.
BENCHMARK(IdleLevel)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
