/*
 * Runs the chosen benchmarks and then prints the budget table. The exit code is 0 when all budgets
 * noted were met, 1 when one was missed and 2 for an unknown argument.
 */
#include <benchmark/benchmark.h>

#include "app/host/BuiltInResources.h"
#include "bench/Budgets.h"
#include "engine/core/Resources.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Comes before the benchmarks, as they start the game.
    engine::Resources::SetFolders({app::BuiltInResources()});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::Budgets::PrintTable() ? 0 : 1;
}
