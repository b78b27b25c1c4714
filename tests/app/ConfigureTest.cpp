/*
 * Runs CMake on the project with and without the test libraries in sight, and reads from its
 * output and from build.ninja whether the tests are part of the build. All the runs share one
 * build folder, so each starts from the cache of the one before, and their order matters.
 */
#include <gmock/gmock.h>

#include "tests/support/Process.h"
#include "tests/support/ProjectFolder.h"

namespace testing {
namespace {

namespace fs = std::filesystem;

/// A search path for pkg-config that finds every library of this machine but those whose names start with `hidden`.
fs::path LibrariesWithout(const TempFolder& folder, const std::vector<std::string>& hidden) {
    Process search({"pkg-config", "--variable", "pc_path", "pkg-config"});
    EXPECT_EQ(search.ExitCode(), 0) << search.Errors();
    const fs::path libraries = folder.Path() / "pkgconfig";
    fs::create_directory(libraries);
    std::istringstream path(search.Output());
    for (std::string place; std::getline(path, place, ':');) {
        // With an error code, a place on the path that does not exist yields an empty iteration
        // and no exception.
        std::error_code missing;
        // The last place still carries the line break of the output. In the others find gives
        // npos, and substr keeps the whole text.
        for (const fs::directory_entry& file : fs::directory_iterator(place.substr(0, place.find('\n')), missing)) {
            const std::string name = file.path().filename();
            const bool isHidden =
                std::ranges::any_of(hidden, [&](const std::string& start) { return name.starts_with(start); });
            // The first place that has a name wins, as in a search along the path; linking the
            // same name twice would throw.
            if (!isHidden && !fs::exists(libraries / name)) fs::create_symlink(file.path(), libraries / name);
        }
    }
    return libraries;
}

TEST(Configure, LeavesTheTestsOutOnlyWhileTheirLibrariesAreMissingAndSaysWhy) {
    const TempFolder folder;
    const fs::path build = folder.Path() / "build";
    const auto configure = [&](const Process::Environment& environment, const std::vector<std::string>& options = {}) {
        std::vector<std::string> command{"cmake", "-S", ProjectFolder(), "-B", build, "-G", "Ninja"};
        command.insert(command.end(), options.begin(), options.end());
        Process cmake(command, environment);
        EXPECT_EQ(cmake.ExitCode(), 0) << cmake.Errors();
        return cmake.Output();
    };
    // PKG_CONFIG_LIBDIR replaces the default search path, while PKG_CONFIG_PATH would only add to
    // it and leave the hidden libraries within reach.
    const Process::Environment withoutGoogleTest{
        {"PKG_CONFIG_LIBDIR", LibrariesWithout(folder, {"gtest", "gmock"}).string()}};
    const auto hasTests = [&] { return folder.Read(build / "build.ninja").find("quarrow-tests") != std::string::npos; };
    const std::string saysWhy =
        "-- The tests and benchmarks are left out, for want of gtest, gmock; "
        "tests/packages.txt lists their packages\n";

    EXPECT_THAT(configure(withoutGoogleTest), HasSubstr(saysWhy));
    EXPECT_FALSE(hasTests());

    EXPECT_THAT(configure({}), Not(HasSubstr("left out")));
    EXPECT_TRUE(hasTests());

    // A choice of the user's own stays, and needs no word.
    EXPECT_THAT(configure(withoutGoogleTest, {"-DQUARROW_TESTS=OFF"}), Not(HasSubstr("left out")));
    // The libraries are back and no option is given, yet the OFF in the cache still holds.
    EXPECT_THAT(configure({}), Not(HasSubstr("left out")));
    EXPECT_FALSE(hasTests());
}

}  // namespace
}  // namespace testing
