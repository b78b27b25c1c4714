#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/DataFolder.h"
#include "tests/app/VirtualScreen.h"

namespace testing {
namespace {

namespace fs = std::filesystem;

void ExpectRefusal(Process&& program, const std::string& reason) {
    EXPECT_EQ(program.ExitCode(), 1) << reason;
    EXPECT_THAT(program.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(program.Errors() + program.Output(), '\n'), 1) << program.Errors();
}

void ExpectPictureAndCleanQuit(Process& game, const VirtualScreen& screen) {
    constexpr std::size_t kColorsOfAPicture = 200;
    EXPECT_TRUE(Eventually([&] { return screen.ColorCount() > kColorsOfAPicture || game.HasEnded(); }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0) << game.Errors();
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const std::string game = Process::Built("quarrow");
    const TempFolder folder;
    const auto startOn = [&](const char* display) {
        return Process({game, "--data-dir", folder.Path()},
                       {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    };
    ExpectRefusal(startOn(""), "no display");
    ExpectRefusal(startOn(":54321"), "no display");

    const VirtualScreen screen({270, 480});
    for (const auto& [variable, value] :
         {std::pair{"MESA_GLES_VERSION_OVERRIDE", "2.0"}, {"LIBGL_DRIVERS_PATH", "/none"}}) {
        Process::Environment environment = screen.Environment();
        environment[variable] = value;
        ExpectRefusal(Process({game, "--data-dir", folder.Path()}, environment), "OpenGL ES 3");
    }

    // These two cannot be written even by root.
    folder.Write("file", "");
    ExpectRefusal(Process({game, "--data-dir", folder.Path() / "file/data"}), "cannot be written");
    ExpectRefusal(Process({game, "--data-dir", "/proc"}), "cannot be written");

    const platform::desktop::DataFolder firstCopy(folder.Path());
    ExpectRefusal(startOn(""), "already running");
}

TEST(Program, DriverAnswersEveryLineAndKeepsItsFilesPrivate) {
    const TempFolder home;
    Process driver({Process::Built("quarrow-drive"), "--clock", "2027-01-15T12:00:00", "--seed", "7"},
                   {{"XDG_DATA_HOME", home.Path()}},
                   "step 0.5\nstats\nfly\npress 1\nstep soon\nkey F1 sideways\n\nrelease\nquit\nstep 1\n");
    ASSERT_EQ(driver.ExitCode(), 0) << driver.Errors();

    std::vector<nlohmann::json> answers;
    std::istringstream output(driver.Output());
    for (std::string line; std::getline(output, line);) answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 9u);
    EXPECT_EQ(answers[1]["frames"], 30);
    for (const int bad : {2, 3, 4, 5, 6}) EXPECT_TRUE(answers[bad].contains("error")) << answers[bad];
    for (const int plain : {0, 7, 8}) EXPECT_EQ(answers[plain].dump(), "{}");

    for (const char* name : {"", "prefs.db", "quarrow.log", "journal.jsonl"}) {
        const fs::perms allowed = fs::status(home.Path() / "quarrow" / name).permissions();
        EXPECT_EQ(allowed & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << name;
    }
}

TEST(Program, DrawsInAWindowDespiteDamagedFilesAndQuitsOnASignal) {
    const TempFolder folder;
    folder.Write("prefs.db", "This is no database, though it is long enough to hold the header of one.");
    folder.Write("services.json", R"({"ads": )");
    const VirtualScreen screen({270, 480});
    Process game({Process::Built("quarrow"), "--data-dir", folder.Path()}, screen.Environment());

    ExpectPictureAndCleanQuit(game, screen);
    EXPECT_THAT(folder.Read("prefs.db.damaged"), StartsWith("This is no database"));
    EXPECT_THAT(folder.Read("prefs.db"), HasSubstr("SaveData"));
    EXPECT_THAT(folder.Read("quarrow.log"), HasSubstr("[error] services.json is ignored"));
    EXPECT_THAT(folder.Read("quarrow.log"), Not(HasSubstr("Unhandled exception")));
}

TEST(Program, InstalledItRunsFromAnywhereOnItsOwnResources) {
    const TempFolder folder;
    Process install({"cmake", "--install", Process::Built(""), "--prefix", folder.Path() / "first"},
                    {{"DESTDIR", std::nullopt}});
    ASSERT_EQ(install.ExitCode(), 0) << install.Errors();
    const fs::path prefix = folder.Path() / "moved away";
    fs::rename(folder.Path() / "first", prefix);
    fs::create_symlink(prefix / "bin/quarrow", folder.Path() / "link");

    EXPECT_THAT(folder.Read(prefix / "share/applications/quarrow.desktop"),
                AllOf(HasSubstr("\nExec=quarrow\n"), HasSubstr("\nIcon=quarrow\n")));
    EXPECT_THAT(folder.Read(prefix / "share/icons/hicolor/scalable/apps/quarrow.svg"), HasSubstr("<svg"));

    const VirtualScreen screen({270, 480});
    const auto start = [&] {
        return Process({"env", "--chdir=/", folder.Path() / "link", "--data-dir", folder.Path() / "data"},
                       screen.Environment());
    };
    Process game = start();
    ExpectPictureAndCleanQuit(game, screen);
    EXPECT_THAT(folder.Read("data/quarrow.log"), Not(HasSubstr("Unhandled exception")));

    // The source tree still has this file, so only a game that keeps to its own copies can miss it.
    ASSERT_TRUE(fs::remove(prefix / "share/quarrow/Art/AppIcon.svg"));
    ExpectRefusal(start(), "Art/AppIcon.svg");
}

}  // namespace
}  // namespace testing
