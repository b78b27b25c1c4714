#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/Budgets.h"
#include "bench/Stage.h"
#include "tests/app/VirtualScreen.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

/// Time enough for the loading screen, and for what follows it to be drawn in full.
constexpr std::chrono::seconds kSettleTime{16};

struct Launch {
    double secondsToFirstFrame;
    double peakMebibytes;
};

/// Runs the real program in a window of its own. Below level index 15 it starts the fullest level by itself; from there
/// on it stays on the home screen, where the offers open.
Launch LaunchAt(int levelIndex) {
    const testing::Scenario install;
    install.SeedPlayer(fmt::format(R"({{"currentLevel": {}}})", levelIndex));
    const testing::TempFolder resources;
    resources.Write("Levels/Level_base/Level_1.json", json::ToText(ShippedFiles().ReadLevel(FullestLevel())));
    const testing::VirtualScreen screen(testing::Driver::kDefaultSize);

    const auto start = Clock::now();
    const testing::Process game({testing::Process::Built("quarrow"), "--size", "540x960", "--data-dir",
                                 install.Folder().Path(), "--resources", resources.Path()},
                                screen.Environment());
    if (!testing::Eventually([&] { return screen.ColorCount() > 1; })) throw std::runtime_error(game.Errors());
    const std::chrono::duration<double> untilDrawn = Clock::now() - start;

    std::this_thread::sleep_for(kSettleTime);
    return {untilDrawn.count(), game.PeakMebibytes()};
}

double BareWindowMebibytes() {
    const testing::VirtualScreen screen(testing::Driver::kDefaultSize);
    const testing::Process window({testing::Process::Built("quarrow-bare-window")}, screen.Environment());
    if (!testing::Eventually([&] { return screen.ColorCount() > 1; })) throw std::runtime_error(window.Errors());
    return window.PeakMebibytes();
}

void Launching(benchmark::State& state) {
    while (state.KeepRunning()) {
        // The second run finds its shader in the driver's cache, as the game usually does.
        const double bare = std::min(BareWindowMebibytes(), BareWindowMebibytes());
        const Launch level = LaunchAt(10);
        const Launch home = LaunchAt(70);
        Budgets::AtMost(0.5, "s", "launch to first frame",
                        std::min(level.secondsToFirstFrame, home.secondsToFirstFrame));
        Budgets::AtMost(45, "MiB", "peak memory above a bare window, in a level", level.peakMebibytes - bare);
        Budgets::AtMost(45, "MiB", "peak memory above a bare window, at home", home.peakMebibytes - bare);
        state.SetLabel(fmt::format("peak MiB: bare window {:.1f}, level {:.1f}, home {:.1f}", bare, level.peakMebibytes,
                                   home.peakMebibytes));
    }
}
BENCHMARK(Launching)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
