/*
 * Replays the kept cases of a target from the folder that bears its name, then feeds it extreme
 * nesting, once per entry of `kTargets`.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/ProjectFolder.h"

namespace testing::fuzz {
namespace {

class FuzzCases : public TestWithParam<Target> {};

TEST_P(FuzzCases, DoNoHarm) {
    for (const auto& file : std::filesystem::directory_iterator(ProjectFolder() / "tests/fuzz/cases" / GetParam().name))
        EXPECT_NO_THROW(fuzz::Run(GetParam(), engine::files::Read(file).value())) << file;
}

TEST_P(FuzzCases, VeryDeepNestingIsNotFollowed) {
    std::string nested;
    // Two levels a round make JSON 40,000 deep, with nothing closed.
    for (int depth = 0; depth < 20'000; ++depth)
        nested += GetParam().takesJson ? R"({"a":[)" : "<size=200%><color=red>";
    fuzz::Run(GetParam(), nested + "x");
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzCases, ValuesIn(kTargets), PrintToStringParamName());

}  // namespace
}  // namespace testing::fuzz
