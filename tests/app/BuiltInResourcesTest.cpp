/*
 * Checks the line that tells the player which of the game's files is missing, on a temporary
 * folder where one of two files lies in the built-in folder and the other among the overrides.
 */
#include <gmock/gmock.h>

#include "app/host/BuiltInResources.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

TEST(BuiltInResources, SayWhichFileIsMissingAndHowToMendIt) {
    const testing::TempFolder folder;
    const std::filesystem::path builtIn = folder.Path() / "built-in";
    const std::filesystem::path overrides = folder.Path() / "overrides";
    folder.Write("built-in/Levels/A.json", "{}");
    folder.Write("overrides/Art/B.svg", "<svg/>");
    constexpr std::array<std::string_view, 2> kNames{"Levels/A.json", "Art/B.svg"};
    const std::string inBuiltIn = builtIn.string();

    struct Case {
        std::filesystem::path overrides;
        bool isBuildFolder;
        std::string line;
    };
    // The overrides fill in for what the built-in folder lacks, so the first row has nothing to
    // report. Without them Art/B.svg is missing, and the flag decides whether the advice is to
    // reinstall or to build again.
    for (const auto& [someOverrides, isBuildFolder, line] : {
             Case{overrides, false, ""},
             Case{{},
                  false,
                  "The game's files in " + inBuiltIn +
                      " are incomplete, without Art/B.svg: reinstall the game, or start it with --resources DIR "
                      "naming a folder that has them."},
             Case{{},
                  true,
                  "The game's files in " + inBuiltIn +
                      " have changed since it was built, and Art/B.svg is gone: build it again, with "
                      "scripts/build.sh release quarrow or ./run.sh."},
         }) {
        EXPECT_EQ(MissingResourcesLine(kNames, builtIn, someOverrides, isBuildFolder), line)
            << someOverrides << isBuildFolder;
    }
    // A folder that does not exist gets a line of its own, not the name of a missing file.
    EXPECT_THAT(MissingResourcesLine(kNames, folder.Path() / "gone", {}, false),
                testing::StartsWith("The game's files are not in "));
}

}  // namespace
}  // namespace app
