/*
 * Checks what SqlitePrefs leaves on disk by opening the same file through further instances.
 * Changes stay with the instance until Save or its destruction, which is why a second instance can
 * show what has been stored so far. Damaged files have to make way for a fresh store and survive
 * under another name.
 */
#include <gtest/gtest.h>

#include "platform/desktop/SqlitePrefs.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TempFolder.h"

namespace platform::desktop {
namespace {

class PrefsTest : public testing::Test {
protected:
    testing::TempFolder folder;
    // Built from the folder, which therefore has to be declared first.
    std::filesystem::path file = folder.Path() / "prefs.db";
};

TEST_F(PrefsTest, SavedChangesKeepTheirTypesAndOthersCanReadThem) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    const std::string awkward("'); DROP TABLE prefs;\0\xF0\x9F\x8E\x81", 26);
    SqlitePrefs prefs(file);
    prefs.SetString(awkward, awkward);
    prefs.SetString("digits", "7");
    prefs.SetInt("number", -7);
    prefs.SetInt("gone", 1);
    prefs.Save();
    prefs.DeleteKey("gone");
    // The deletion has not been saved yet, so another reader still finds the key.
    EXPECT_TRUE(SqlitePrefs(file).HasKey("gone"));
    prefs.Save();

    const SqlitePrefs reader(file);
    EXPECT_EQ(reader.GetString(awkward), awkward);
    EXPECT_EQ(reader.GetInt("number"), -7);
    // A value of the other type is not converted: the text "7" read as a number gives the
    // fallback.
    EXPECT_EQ(reader.GetInt("digits", 3), 3);
    EXPECT_EQ(reader.GetString("number", "none"), "none");
    EXPECT_FALSE(reader.HasKey("gone"));

    prefs.DeleteAll();
    prefs.SetInt("after", 1);
    prefs.Save();
    EXPECT_FALSE(SqlitePrefs(file).HasKey("number"));
    EXPECT_TRUE(SqlitePrefs(file).HasKey("after"));
    // Looks at the raw bytes, as SQLite can leave deleted content in the file's unused space.
    EXPECT_EQ(folder.Read("prefs.db").find("DROP"), std::string::npos);
}

TEST_F(PrefsTest, EveryDamagedFileIsKeptAside) {
    SqlitePrefs(file).SetString("long", std::string(20'000, 'x'));
    // The long value makes the file larger than this, so the cut keeps the header and loses later
    // pages.
    const std::string cutShort = folder.Read("prefs.db").substr(0, 10'000);
    const std::string noDatabase(200, '?');

    for (const std::string& damaged : {cutShort, noDatabase}) {
        folder.Write("prefs.db", damaged);
        SqlitePrefs(file).SetInt("fresh", 1);
        EXPECT_EQ(SqlitePrefs(file).GetInt("fresh"), 1);
    }
    EXPECT_EQ(testing::LogWatch::Take("damaged"), 2);
    EXPECT_EQ(folder.Read("prefs.db.damaged"), cutShort);
    EXPECT_EQ(folder.Read("prefs.db.damaged-2"), noDatabase);
}

}  // namespace
}  // namespace platform::desktop
