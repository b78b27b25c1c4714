/*
 * Runs the built programs as separate processes and judges them from outside: by exit code,
 * output, log, saved data and the modes of their files. Tests of data folders use the driver,
 * which needs no screen and is fed its commands as text, while those that need a window start the
 * game on a virtual screen. The install tests put the build below a temporary prefix and start it
 * from there. The file mode mask belongs to the whole test process and is inherited by its
 * children, so the tests that change it put it back.
 */
#include <algorithm>
#include <csignal>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/DataFolder.h"
#include "tests/app/VirtualScreen.h"
#include "tests/support/ProjectFolder.h"
#include "tests/support/RefusedModeChanges.h"
#include "tests/support/Scenario.h"

namespace testing {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadableByAll =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kOpenToAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;

void ExpectRefusal(Process&& program, const std::string& reason) {
    EXPECT_EQ(program.ExitCode(), 1) << reason;
    EXPECT_THAT(program.Errors(), HasSubstr(reason));
    // Both streams are counted together, so the reason must be the one line that the program
    // prints at all.
    EXPECT_EQ(std::ranges::count(program.Errors() + program.Output(), '\n'), 1) << program.Errors();
}

/// The driver for half a second on the usual data folder below `home`, or on `named`.
Process PlayBriefly(const fs::path& home, const fs::path& named = {}) {
    std::vector<std::string> command{Process::Built("quarrow-drive")};
    if (!named.empty()) command.insert(command.end(), {"--data-dir", named});
    // Without --data-dir the driver falls back on the folder quarrow below XDG_DATA_HOME, so
    // `home` keeps these runs away from the real user's data.
    return Process(command, {{"XDG_DATA_HOME", home}}, "step 0.5\nquit\n");
}

void ExpectPictureAndCleanQuit(Process& game, const VirtualScreen& screen) {
    constexpr std::size_t kColorsOfAPicture = 200;
    // Many colors mean that a picture has been drawn and not just a blank window. A game that dies
    // early ends the wait at once, and its exit code and errors then tell why.
    EXPECT_TRUE(Eventually([&] { return screen.ColorCount() > kColorsOfAPicture || game.HasEnded(); }));
    game.Signal(SIGTERM);
    // A process that does not handle SIGTERM is killed by it, so an exit code of 0 shows that the
    // game quit by itself.
    EXPECT_EQ(game.ExitCode(), 0) << game.Errors();
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const std::string game = Process::Built("quarrow");
    const TempFolder folder;
    // The other two variables are cleared because SDL could otherwise find a display of the
    // machine that runs the test, and the game would start.
    const auto startOn = [&](const char* display) {
        return Process({game, "--data-dir", folder.Path()},
                       {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    };
    // The first names no display at all, the second one where no server answers; the player gets
    // the same reason for both.
    ExpectRefusal(startOn(""), "no display");
    ExpectRefusal(startOn(":54321"), "no display");

    const VirtualScreen screen({270, 480});
    // Here the display works but the graphics do not: Mesa is told to offer version 2.0 only, or
    // to look for its drivers where there are none.
    for (const auto& [variable, value] :
         {std::pair{"MESA_GLES_VERSION_OVERRIDE", "2.0"}, {"LIBGL_DRIVERS_PATH", "/none"}}) {
        Process::Environment environment = screen.Environment();
        environment[variable] = value;
        ExpectRefusal(Process({game, "--data-dir", folder.Path()}, environment), "OpenGL ES 3");
    }

    // These two cannot be written even by root, and the second one is the player's own.
    folder.Write("file", "");
    // A folder cannot be made below a plain file, whoever asks.
    ExpectRefusal(Process({game, "--data-dir", folder.Path() / "file/data"}), "cannot be written");
    ExpectRefusal(Process({game, "--data-dir", "/proc/self"}), "cannot be written");

    // The test itself takes the folder, for as long as this object lives. There is no display
    // either, so the answer also shows that the folder is checked first.
    const platform::desktop::DataFolder firstCopy(folder.Path());
    ExpectRefusal(startOn(""), "already running");
}

TEST(Program, DriverAnswersEveryLineAndKeepsOnlyThePlayersFilesPrivate) {
    const TempFolder home;
    const fs::path shot = home.Path() / "shot.png";
    // Under this mask, 022, a file created in the plain way gets 0644. One that comes out closed
    // to others was therefore created so on purpose.
    const mode_t earlierMask = umask(S_IWGRP | S_IWOTH);  // the driver takes it on
    int exitCode = 0;
    std::string output;
    std::string errors;
    // So that each file keeps the mode that it was created with.
    RunRefusingModeChanges([&] {
        Process driver(
            {Process::Built("quarrow-drive"), "--clock", "2027-01-15T12:00:00", "--seed", "7"},
            {{"XDG_DATA_HOME", home.Path()}},
            fmt::format("step 0.5\nstats\nfly\npress 1\nstep soon\nkey F1 sideways\n\nrelease\nshot {}\nquit\nstep 1\n",
                        shot.string()));
        exitCode = driver.ExitCode();
        output = driver.Output();
        errors = driver.Errors();
    });
    // Put back before the first assertion, since a failed one leaves the test and the mask would
    // stay for the tests after it.
    umask(earlierMask);
    ASSERT_EQ(exitCode, 0) << errors;

    std::vector<nlohmann::json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    // Eleven lines go in and ten answers come out: the empty line gets one as well, but nothing
    // after quit is read.
    ASSERT_EQ(answers.size(), 10u);
    // Half a second at 60 frames a second.
    EXPECT_EQ(answers[1]["frames"], 30);
    // In order: the unknown command, press with a number alone, a step that is no number, a key
    // with a wrong action, and the empty line.
    for (const int bad : {2, 3, 4, 5, 6}) EXPECT_TRUE(answers[bad].contains("error")) << answers[bad];
    for (const int plain : {0, 7, 8, 9}) EXPECT_EQ(answers[plain].dump(), "{}");

    // The empty name stands for the folder itself. Only the bits of group and others are compared,
    // since the owner needs the execute bit on the folder but not on the files.
    for (const char* name : {"", "prefs.db", "quarrow.log", "journal.jsonl", "device-id", "lock"}) {
        const fs::perms allowed = fs::status(home.Path() / "quarrow" / name).permissions();
        EXPECT_EQ(allowed & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << name;
    }
    // Anything else that the game writes takes the user's usual mode.
    EXPECT_EQ(fs::status(shot).permissions(), kReadableByAll);
}

TEST(Program, KeepsAnEarlierDataFolderFromOtherUsersUnlessTheUserNamedIt) {
    const TempFolder home;
    const fs::path usual = home.Path() / "quarrow";
    const fs::path named = home.Path() / "named";
    struct Case {
        fs::path folder;
        bool canChangeModes;
        fs::perms after;
        std::vector<std::string> lines;
    };
    // The usual folder is narrowed with a word in the log, a named one is left alone without a
    // word, and a usual one that cannot be narrowed is played in all the same, with a warning.
    for (const auto& [folder, canChangeModes, after, lines] : {
             Case{usual,
                  true,
                  fs::perms::owner_all,
                  {"[info] The data folder " + usual.string() +
                   " was open to other users; it is now the user's alone."}},
             Case{named, true, kOpenToAll, {}},
             Case{usual,
                  false,
                  kOpenToAll,
                  {"[warning] The data folder " + usual.string() +
                   " is open to other users, and it cannot be kept from them: Operation not permitted."}},
         }) {
        fs::create_directories(folder);
        // Set outright, so that the mask has no say. The third row also needs it because the first
        // has narrowed the same folder to 0700.
        fs::permissions(folder, kOpenToAll);
        const auto play = [&] {
            Process driver = PlayBriefly(home.Path(), folder == named ? named : fs::path());
            EXPECT_EQ(driver.ExitCode(), 0) << driver.Errors();
        };
        canChangeModes ? play() : RunRefusingModeChanges(play);

        EXPECT_EQ(fs::status(folder).permissions(), after) << folder;
        std::istringstream log(home.Read(folder / "quarrow.log"));
        std::vector<std::string> said;
        for (std::string entry; std::getline(log, entry);) {
            // Cuts off what stands before the level, so that the entries can be compared as whole
            // lines.
            if (entry.find("open to other users") != std::string::npos) said.push_back(entry.substr(entry.find('[')));
        }
        EXPECT_EQ(said, lines) << folder;
        // The first and third rows share a folder, and the third must not find the lines of the
        // first.
        fs::remove(folder / "quarrow.log");
    }
}

TEST(Program, RefusesADataFolderOfAnotherUserOrThatEveryUserMayWriteAndLeavesItAsItWas) {
    const TempFolder home;
    const fs::path usual = home.Path() / "quarrow";
    const fs::path named = home.Path() / "named";
    // What a mask of 002 makes, with a group that is often the user's alone.
    constexpr fs::perms kSharedWithTheGroup = kOpenToAll | fs::perms::group_write;
    constexpr uid_t kAnotherUser = 65534;
    const std::string ofAnotherUser = "belongs to another user: name a folder of your own with --data-dir.";
    const std::string writableByAll = "may be written by every user: take the write bit off for others";
    struct Case {
        fs::path folder;
        bool isAnotherUsers;
        fs::perms mode;
        std::string refusal;  // none for a folder that the game plays in
        // Differs from `mode` in the last row only, where the usual folder goes from 0775 to 0700.
        // A refused folder and a named one keep their modes.
        fs::perms after;
    };
    std::string skipped;
    for (const auto& [folder, isAnotherUsers, mode, refusal, after] : {
             Case{named, true, fs::perms::owner_all, ofAnotherUser, fs::perms::owner_all},
             Case{usual, true, kSharedWithTheGroup, ofAnotherUser, kSharedWithTheGroup},
             Case{named, false, fs::perms::all, writableByAll, fs::perms::all},
             Case{named, false, fs::perms::all | fs::perms::sticky_bit, writableByAll,
                  fs::perms::all | fs::perms::sticky_bit},
             Case{usual, false, fs::perms::all, writableByAll, fs::perms::all},
             Case{named, false, kSharedWithTheGroup, "", kSharedWithTheGroup},
             Case{usual, false, kSharedWithTheGroup, "", fs::perms::owner_all},
         }) {
        const std::string row = fmt::format("{} {:o}{}", folder.filename().string(), static_cast<unsigned>(mode),
                                            isAnotherUsers ? " of another user" : "");
        SCOPED_TRACE(row);
        // Giving a folder away takes root. The rows are noted and passed over here, so that the
        // others still run for an ordinary user.
        if (isAnotherUsers && geteuid() != 0) {
            skipped += (skipped.empty() ? "" : ", ") + row;
            continue;
        }
        fs::create_directory(folder);
        fs::permissions(folder, mode);
        const uid_t owner = isAnotherUsers ? kAnotherUser : geteuid();
        ASSERT_EQ(chown(folder.c_str(), owner, getegid()), 0);

        Process driver = PlayBriefly(home.Path(), folder == named ? named : fs::path());
        if (refusal.empty()) {
            EXPECT_EQ(driver.ExitCode(), 0) << driver.Errors();
            EXPECT_TRUE(fs::exists(folder / "prefs.db"));
        } else {
            ExpectRefusal(std::move(driver), fmt::format("The data folder {} {}", folder.string(), refusal));
            // A refusal must come before anything is written, so not even a log or a lock may be
            // left behind.
            EXPECT_TRUE(fs::is_empty(folder));
        }
        // The standard library's file status has no owner, hence the system call. The word struct
        // is needed because a function of the same name hides the type.
        struct stat status{};
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(fs::status(folder).permissions(), after);
        // Later rows use the same two paths and must start on a new folder.
        fs::remove_all(folder);
    }
    if (!skipped.empty()) {
        // Skipping leaves the test at once, so it comes last, when the rows that can run have been
        // checked.
        GTEST_SKIP() << "Only root can make a folder of another user, as these rows need: " << skipped;
    }
}

TEST(Program, NarrowsItsOwnFilesFoundWiderAndPlaysOnWhatTheyHold) {
    const TempFolder home;
    const fs::path folder = home.Path() / "quarrow";
    const auto play = [&] {
        Process driver = PlayBriefly(home.Path());
        EXPECT_EQ(driver.ExitCode(), 0) << driver.Errors();
    };
    play();
    // As restored from a copy that lost the modes.
    std::map<std::string, std::string> before;
    for (const char* name : {"prefs.db", "quarrow.log", "journal.jsonl", "device-id"}) {
        before[name] = home.Read(folder / name);
        // Each text begins with an empty one, so the comparison after the second run would prove
        // nothing for an empty file.
        ASSERT_FALSE(before[name].empty()) << name;
        fs::permissions(folder / name, kReadableByAll);
    }
    play();

    for (const auto& [name, content] : before) {
        EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
        // The database is rewritten as the player is saved, so its bytes may differ; the others
        // must keep what they held and may only grow at the end.
        if (name != "prefs.db") {
            EXPECT_THAT(home.Read(folder / name), StartsWith(content)) << name;
        }
    }
    // A new player would have 1 here, so 2 shows that the second run read the save of the first.
    EXPECT_EQ(SavedPlayerIn(folder)["dayAndSession"]["sessionCount"], 2);
}

TEST(Program, DrawsInAWindowDespiteDamagedFilesAndQuitsOnASignal) {
    const TempFolder folder;
    folder.Write("prefs.db", "This is no database, though it is long enough to hold the header of one.");
    // The text breaks off after the key, so it cannot be parsed.
    folder.Write("services.json", R"({"ads": )");
    const VirtualScreen screen({270, 480});
    Process game({Process::Built("quarrow"), "--data-dir", folder.Path()}, screen.Environment());

    ExpectPictureAndCleanQuit(game, screen);
    // The damaged database is kept under another name and a new one takes its place, so the player
    // can go on and the old content is not lost.
    EXPECT_THAT(folder.Read("prefs.db.damaged"), StartsWith("This is no database"));
    EXPECT_THAT(folder.Read("prefs.db"), HasSubstr("SaveData"));
    EXPECT_THAT(folder.Read("quarrow.log"), HasSubstr("[error] services.json is ignored"));
    EXPECT_THAT(folder.Read("quarrow.log"), Not(HasSubstr("Unhandled exception")));
}

/// Installs this build below `prefix`.
void Install(const fs::path& prefix) {
    // DESTDIR is cleared because CMake would put it in front of the prefix, and the files would
    // land outside the temporary folder.
    Process install({"cmake", "--install", Process::Built(""), "--prefix", prefix}, {{"DESTDIR", std::nullopt}});
    ASSERT_EQ(install.ExitCode(), 0) << install.Errors();
}

TEST(Program, InstallsEveryFileForEveryUserWhateverTheMaskAndTheModeOfTheCheckout) {
    const TempFolder folder;
    // With the mask 077, whatever takes its mode from the mask would come out closed to everyone
    // but the owner.
    const mode_t earlierMask = umask(S_IRWXG | S_IRWXO);
    Install(folder.Path() / "prefix");
    // A checkout made under that mask has a private template of the desktop entry.
    const fs::path privateTemplate = folder.Path() / "quarrow.desktop.in";
    fs::copy_file(ProjectFolder() / "app/quarrow.desktop.in", privateTemplate);
    fs::permissions(privateTemplate, fs::perms::owner_read | fs::perms::owner_write);
    // Runs the layout script by itself on the private template. CMake wants the definitions before
    // -P, and the other data folder keeps this entry apart from the one installed above.
    Process layout({"cmake", "-DCMAKE_INSTALL_PREFIX=" + (folder.Path() / "prefix").string(),
                    "-Ddesktop_entry=" + privateTemplate.string(), "-Dbin_folder=bin", "-Ddata_folder=share/other",
                    "-P", ProjectFolder() / "cmake/InstallLayout.cmake"},
                   {{"DESTDIR", std::nullopt}});
    EXPECT_EQ(layout.ExitCode(), 0) << layout.Errors();
    umask(earlierMask);

    const fs::path program = folder.Path() / "prefix/bin/quarrow";
    // Gathers the paths first, so that one failure names all the files with a wrong mode. Folders
    // and the program need 0755, the rest 0644; the walk does not visit the prefix itself.
    std::vector<std::string> notForEveryone;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path() / "prefix")) {
        const bool isProgramOrFolder = entry.path() == program || entry.is_directory();
        const fs::perms forEveryone = isProgramOrFolder ? kOpenToAll : kReadableByAll;
        if (entry.status().permissions() != forEveryone) notForEveryone.push_back(entry.path());
    }
    EXPECT_THAT(notForEveryone, IsEmpty());
    EXPECT_TRUE(fs::exists(folder.Path() / "prefix/share/other/applications/quarrow.desktop"));
}

TEST(Program, InstalledItRunsFromAnywhereOnItsOwnResources) {
    const TempFolder folder;
    Install(folder.Path() / "first");
    // The new name differs from the prefix given at install time and has a blank, so a path fixed
    // at installation would lead nowhere.
    const fs::path prefix = folder.Path() / "moved away";
    fs::rename(folder.Path() / "first", prefix);
    fs::create_symlink(prefix / "bin/quarrow", folder.Path() / "link");
    EXPECT_THAT(folder.Read(prefix / "share/icons/hicolor/scalable/apps/quarrow.svg"), HasSubstr("<svg"));

    const VirtualScreen screen({270, 480});
    const auto start = [&](std::vector<std::string> options = {}) {
        // Started through a link and from the root folder, the game can find its files neither
        // beside the link nor below the working folder.
        std::vector<std::string> command{"env", "--chdir=/", folder.Path() / "link", "--data-dir",
                                         folder.Path() / "data"};
        command.insert(command.end(), options.begin(), options.end());
        return Process(command, screen.Environment());
    };
    Process game = start();
    ExpectPictureAndCleanQuit(game, screen);
    EXPECT_THAT(folder.Read("data/quarrow.log"), Not(HasSubstr("Unhandled exception")));

    // The source tree still has this file, so only a game that keeps to its own copies can miss it.
    const fs::path resources = prefix / "share/games/quarrow";
    // The removal must succeed, or the refusal that follows would have another cause than this
    // file.
    ASSERT_TRUE(fs::remove(resources / "Art/AppIcon.svg"));
    ExpectRefusal(start(), fmt::format("{} are incomplete, without Art/AppIcon.svg: reinstall", resources.string()));
    Process mended = start({"--resources", ProjectFolder() / "Assets/Quarrow/Resources"});
    ExpectPictureAndCleanQuit(mended, screen);

    // The source tree has every file, but an installed copy never plays on it.
    fs::remove_all(resources);
    // The first round finds no folder; the one made at the end of it is what the second round
    // finds empty. Both count as having no files at all, not as an incomplete set.
    for (const char* folder : {"gone", "empty"}) {
        SCOPED_TRACE(folder);
        ExpectRefusal(start(), fmt::format("The game's files are not in {}: reinstall", resources.string()));
        fs::create_directory(resources);
    }
}

TEST(Program, InstalledForOneUserItKeepsApartFromThePlayersFilesWhichCanBeDeleted) {
    const TempFolder home;
    const fs::path prefix = home.Path() / "a player/.local";
    Install(prefix);
    const fs::path program = prefix / "bin/quarrow";
    // Quoted, since the path has a blank; a launcher needs no PATH to find it.
    EXPECT_THAT(home.Read(prefix / "share/applications/quarrow.desktop"),
                AllOf(HasSubstr(fmt::format("\nExec=\"{}\"\n", program.string())), HasSubstr("\nIcon=quarrow\n")));

    const VirtualScreen screen({270, 480});
    Process::Environment environment = screen.Environment();
    // Without XDG_DATA_HOME the data goes to .local/share below HOME, which is the same tree that
    // the game was installed into.
    environment.insert(
        {{"HOME", home.Path() / "a player"}, {"XDG_DATA_HOME", std::nullopt}, {"PATH", "/usr/bin:/bin"}});
    const fs::path dataFolder = home.Path() / "a player/.local/share/quarrow";
    for (const char* start : {"first", "after the folder was deleted"}) {
        Process game({"env", "--chdir=/", program}, environment);
        ExpectPictureAndCleanQuit(game, screen);
        // The count is 1 in both rounds: the deleted folder took the player with it, and the game
        // began anew from its installed files.
        EXPECT_EQ(SavedPlayerIn(dataFolder)["dayAndSession"]["sessionCount"], 1) << start;
        EXPECT_THAT(home.Read(dataFolder / "quarrow.log"), Not(HasSubstr("Unhandled exception"))) << start;
        EXPECT_FALSE(fs::exists(dataFolder / "Art")) << start;
        // Removing nothing would mean that the game had kept its data elsewhere, and the second
        // round would prove nothing.
        ASSERT_GT(fs::remove_all(dataFolder), 0u);
    }
}

}  // namespace
}  // namespace testing
