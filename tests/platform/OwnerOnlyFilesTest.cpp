#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "platform/desktop/SqlitePrefs.h"
#include "platform/desktop/standins/Journal.h"
#include "tests/support/LogWatch.h"
#include "tests/support/RefusedModeChanges.h"
#include "tests/support/TempFolder.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// With mode changes refused, each file ends with the mode that it was created with: a file made with the usual mode
// and narrowed afterwards stays open to everyone.
TEST(OwnerOnlyFiles, AreCreatedSoAlsoWhenTheyRotateOrComeAfresh) {
    const testing::TempFolder folder;
    const mode_t earlierMask = umask(S_IWGRP | S_IWOTH);
    testing::RunRefusingModeChanges([&] {
        engine::Log::OpenFile(folder.Path() / "quarrow.log");
        const std::string line(1000, 'x');
        while (!fs::exists(folder.Path() / "quarrow.1.log")) engine::Log::Info("{}", line);
        engine::Log::Info("after the rotation");
        engine::Log::CloseFile();

        Journal journal(folder.Path() / "journal.jsonl", 100);
        for (int count = 0; count < 3; ++count) journal.Append(std::string(60, 'x'));

        folder.Write("prefs.db", std::string(200, '?'));
        SqlitePrefs(folder.Path() / "prefs.db").SetInt("fresh", 1);
    });
    umask(earlierMask);
    testing::LogWatch::Take("damaged");

    for (const char* name : {"quarrow.log", "quarrow.1.log", "journal.jsonl", "journal.1.jsonl", "prefs.db"}) {
        EXPECT_EQ(fs::status(folder.Path() / name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
    EXPECT_EQ(folder.Read("journal.jsonl"), std::string(60, 'x') + "\n");
    EXPECT_EQ(SqlitePrefs(folder.Path() / "prefs.db").GetInt("fresh"), 1);
}

}  // namespace
}  // namespace platform::desktop
