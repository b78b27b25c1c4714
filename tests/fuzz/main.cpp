/*
 * Connects the fuzz targets to libFuzzer. `LLVMFuzzerInitialize` runs first: it stores the target
 * in `chosen`, sets the resource folders and begins watching the log, which `fuzz::Run` drains
 * after each input. The mutator prefers changes to parsed JSON where the target takes it.
 */
#include <algorithm>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/host/BuiltInResources.h"
#include "engine/core/Resources.h"
#include "tests/fuzz/JsonMutator.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/LogWatch.h"

using namespace testing;

namespace {

// Points into `kTargets`. The other entry points use it unchecked, because initialization exits
// when no target is named.
const fuzz::Target* chosen = nullptr;

std::optional<std::string> MutatedJson(std::string_view text, Dice& dice) try {
    engine::Json document = engine::json::Parse(text);
    fuzz::Mutate(document, dice);
    return engine::json::Dump(document);
} catch (const engine::json::Error&) {
    return std::nullopt;
}

}  // namespace

/// libFuzzer leaves options with two dashes alone, so `--level` and the like choose the target.
// NOLINTNEXTLINE(readability-non-const-parameter): the fuzzer declares it so
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    for (const fuzz::Target& target : fuzz::kTargets) {
        // When several targets are named, the one latest in `kTargets` wins.
        if (std::ranges::count(arguments, fmt::format("--{}", target.name)) > 0) chosen = &target;
    }
    if (!chosen) {
        const auto names = std::views::transform(fuzz::kTargets, &fuzz::Target::name);
        fmt::print(stderr, "Choose a target: --{}\n", fmt::join(names, ", --"));
        std::exit(EXIT_FAILURE);
    }
    engine::Resources::SetFolders({app::BuiltInResources()});
    LogWatch::BeginTest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::Run(*chosen, input);
    // Broken JSON is tried, but not kept to build on: its offspring would all end in the parser.
    constexpr int kKeepOutOfCorpus = -1;
    return chosen->takesJson && !engine::Json::accept(input) ? kKeepOutOfCorpus : 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Dice dice(seed);
    // One time in sixteen JSON gets plain byte changes as well.
    if (chosen->takesJson && !dice.OneIn(16)) {
        const auto text = MutatedJson({reinterpret_cast<const char*>(data), size}, dice);
        // The buffer is written only when the result fits, so otherwise the byte mutation below
        // still starts from the original input. The end of the copy less `data` is the new size.
        if (text && text->size() <= maxSize) return std::ranges::copy(*text, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
