#include <atomic>
#include <future>
#include <numeric>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "contentgen/levels/model/Shapes.h"
#include "contentgen/levels/output/Charts.h"
#include "contentgen/levels/output/LevelFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/image/ImageFiles.h"

namespace contentgen::levels {
namespace {

/// Every level has a seed of its own, so the number of threads has no bearing on the result.
std::vector<Level> MakeLevels(const std::filesystem::path& project, const std::vector<int>& numbers, int threads) {
    std::vector<Level> levels(numbers.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < numbers.size(); i = next++) {
            const Level& level = levels[i] = MakeLevel(numbers[i] - 1, project / "contentgen/levels/handmade/sketches");
            const Playout& best = level.assessment.best;
            fmt::print("{}: difficulty {:.0f}, {} drags of which {} clearing, {:.0f}% of playouts win, {} s\n",
                       LevelName(level.index), best.Difficulty(), best.drags.size(), best.clearingMoves,
                       100 * level.assessment.winShare, level.seconds);
        }
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    for (std::future<void>& worker : workers) worker.get();
    return levels;
}

/// From the shipped files, so that the charts are right after remaking only a few levels too.
void WriteCharts(const std::filesystem::path& project) {
    std::vector<Level> levels;
    const LevelFiles files(project);
    for (int index = 0; index < kLevelCount; ++index) {
        const LevelData data = files.ReadLevel(index);
        const Puzzle puzzle = ToPuzzle(data);
        const Playout solution = Measure(puzzle, ToSolution(files.ReadSolution(index)));
        levels.push_back({.index = index, .puzzle = puzzle, .hardness = data.hardness, .assessment = {solution}});
    }
    engine::files::Write(project / "docs/levels/difficulty.svg", DrawDifficultyPlot(levels));
    engine::SavePng(DrawContactSheet(levels), project / "docs/levels/contact-sheet.png");
}

}  // namespace
}  // namespace contentgen::levels

// NOLINTNEXTLINE(bugprone-exception-escape): only a wrongly declared option escapes, and on every run
int main(int argumentCount, char** arguments) {
    using namespace contentgen::levels;
    std::string project;
    std::vector<int> numbers(kLevelCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    int threads = 4;

    CLI::App app("Makes Quarrow's levels, their solutions and the charts of the whole set.");
    app.add_option("project", project, "The project's root folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("levels", numbers, "The numbers of the levels to make (default: all)")
        ->check(CLI::Range(1, kLevelCount));
    app.add_option("--threads", threads)->check(CLI::Range(1, 64))->capture_default_str();
    CLI11_PARSE(app, argumentCount, arguments);
    try {
        engine::Resources::SetFolders({std::filesystem::path(project) / "Assets/Quarrow/Resources"});
        SeatShapes();  // the engine is for the main thread only, so the database is read before the workers start
        for (const Level& level : MakeLevels(project, numbers, threads)) LevelFiles(project).Write(level);
        WriteCharts(project);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
