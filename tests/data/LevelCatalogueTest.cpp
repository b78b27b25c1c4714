/*
 * Checks how the level catalogue picks the next level file and how it takes over a remote list of
 * names. The fixture writes small level files, hands their names to the database as the base set
 * and then wins levels one after another, so that a test can compare the sequence of file indices
 * with the expected one. Database and remote collection are singletons reached by reference; a
 * changed remote list takes effect when InitializeLevelSets runs. Results are read from the
 * indices, the player's history and the log.
 */
#include <gmock/gmock.h>

#include "game/data/Database.h"
#include "game/data/catalogue/SubtractiveRandom.h"
#include "game/data/remote/RemoteConfigCollection.h"
#include "tests/support/ExtraResources.h"
#include "tests/support/LogWatch.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::ElementsAre;
namespace LogWatch = testing::LogWatch;

class Catalogue : public testing::Test {
protected:
    /// Files "F0", "F1" and so on: three normal ones, a hard one and a super-hard one in turn.
    void UseFiles(int count) {
        for (int index = 0; index < count; ++index) {
            // Over five files index % 5 - 2 gives -2, -1, 0, 1 and 2, and the floor of zero turns
            // the first three into hardness 0. So F3 is hard and F4 super-hard, then F8 and F9,
            // and so on. The doubled braces are fmt's way of writing a single one.
            WriteLevel(index, fmt::format(R"({{"durationInSeconds":60,"hardness":{}}})", std::max(0, index % 5 - 2)));
        }
        database.levelBaseVariants.levels = Names(count);
        remote.levelListBase.value.clear();
    }

    void WriteLevel(int index, std::string_view text) const {
        files.Write(fmt::format("Levels/Level_base/F{}.json", index), text);
    }

    static std::vector<std::string> Names(int count) {
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index) names.push_back(fmt::format("F{}", index));
        return names;
    }

    void ReceiveBaseList(std::vector<std::string> names) {
        remote.levelListBase.value = json::ToText(VariantSet{std::move(names)});
        database.InitializeLevelSets();
    }

    /// The file indices of the next levels, each won in turn.
    std::vector<int> Win(int levels) {
        std::vector<int> indices(static_cast<std::size_t>(levels));
        for (int& index : indices) {
            // GetLevelData writes its choice into `index`, and RegisterLevelPlayed must get that
            // same index. The level number rises last, so the next round picks with both the
            // history and the number moved on.
            database.GetLevelData(index);
            database.RegisterLevelPlayed(index);
            player.IncreaseLevel();
        }
        return indices;
    }

    testing::ExtraResources files;
    Database& database = Database::Instance();
    PlayerData& player = database.playerData;
    RemoteConfigCollection& remote = RemoteConfigCollection::Instance();
};

TEST(SubtractiveRandom, ItsDrawsAreFixed) {
    EXPECT_EQ(SubtractiveRandom(0).Next(), 1559595546);
    EXPECT_EQ(SubtractiveRandom(42).Next(), 1434747710);
    EXPECT_EQ(SubtractiveRandom(2000000000).Next(), 224431583);
    // The lowest int has no positive counterpart, so its sign cannot simply be dropped; the
    // expected draw is the one that seed 0 gives.
    EXPECT_EQ(SubtractiveRandom(std::numeric_limits<int>::min()).Next(), 1559595546);
}

TEST_F(Catalogue, PassesItsSelfTest) {
    UseFiles(200);
    EXPECT_TRUE(database.TestSelectionLogic());
    EXPECT_EQ(LogWatch::Take("[SelectionTest] ALL TESTS PASSED"), 1);
    // The self-test has to leave the database's own list in place.
    EXPECT_EQ(database.Levels(), Names(200));
}

TEST_F(Catalogue, TheSelfTestFailsOnASetTooSmallForThePattern) {
    UseFiles(20);
    EXPECT_FALSE(database.TestSelectionLogic());
    EXPECT_GE(LogWatch::Take("FAILED"), 2);
}

// With 200 files played there is no new one left, so the pick comes from a pool. Slot 4 asks for a
// super-hard file, and 84 fits: 84 % 5 - 2 = 2. The win then moves the slot from 4 round to 0.
TEST_F(Catalogue, APoolPickFollowsFromTheLevelNumberAndTheSlot) {
    UseFiles(200);
    for (int index = 0; index < 200; ++index) player.playedLevels.push_back(index);
    player.currentLevel = 200;
    player.loopPatternPosition = 4;

    EXPECT_THAT(Win(1), ElementsAre(84));
    EXPECT_EQ(player.loopPatternPosition, 0);
}

TEST_F(Catalogue, AFileReturnsToItsPoolThirtyWinsLater) {
    UseFiles(41);  // 31 looped files, so exactly one is ever out of its cooldown
    Win(41);

    // The first ten files are not looped. After 41 wins the last 30 are F11 to F40, which leaves
    // F10 free; winning it frees F11, and so on.
    EXPECT_THAT(Win(3), ElementsAre(10, 11, 12));
    EXPECT_EQ(player.recentSelectedIndices.size(), 30U);
    EXPECT_EQ(player.playedLevels.size(), 41U);
}

TEST_F(Catalogue, WithEmptyPoolsTheLoopedFilePlayedLongestAgoComesNext) {
    // The looped part is just F10, F11 and F12, fewer than the 30 wins of the cooldown, so no file
    // ever gets out of it.
    UseFiles(13);
    Win(13);
    EXPECT_THAT(Win(7), ElementsAre(10, 11, 12, 10, 11, 12, 10));

    ReceiveBaseList(Names(3));
    EXPECT_THAT(Win(4), ElementsAre(0, 1, 2, 0)) << "a set without a looped part repeats whole";
}

TEST_F(Catalogue, AShorterListNeverLeavesAnIndexPastItsEnd) {
    UseFiles(100);
    Win(20);
    ReceiveBaseList(Names(22));
    // F20 and F21 are the two files of the shorter list that were not played yet; after them the
    // picks come from repeats.
    EXPECT_THAT(Win(2), ElementsAre(20, 21));
    EXPECT_THAT(Win(40), testing::Each(testing::Lt(22)));

    ReceiveBaseList(Names(100));
    Win(90);  // fills the pools
    // Indices from 12 to 99 may still sit in the pools and the history at this point, and none of
    // them may come out again.
    ReceiveBaseList(Names(12));
    EXPECT_THAT(Win(40), testing::Each(testing::Lt(12)));
}

TEST_F(Catalogue, AListThatArrivesDuringALevelDoesNotMoveThePattern) {
    UseFiles(30);
    const int playing = database.PeekNextLevelIndex();
    ReceiveBaseList(Names(25));
    // The level finishes under the new list although it was chosen under the old one. It still
    // counts as the first file played, so index 1 follows.
    database.RegisterLevelPlayed(playing);

    EXPECT_EQ(player.loopPatternPosition, 0);
    EXPECT_EQ(database.PeekNextLevelIndex(), 1);
}

TEST_F(Catalogue, AMissingOrEmptyTestSetGivesWayToTheBaseSet) {
    UseFiles(3);
    remote.levelListVariant2.value = R"({"levels":["F2"]})";
    remote.useTestVariants.value = 2;
    database.InitializeLevelSets();
    EXPECT_THAT(database.Levels(), ElementsAre("F2"));

    // Set 1 was given no levels here, and 9 stands for a number without a set; both must fall
    // back, which makes the two log lines.
    for (const int levelSet : {1, 9}) {
        database.SwitchLevelSet(levelSet);
        EXPECT_EQ(database.Levels(), Names(3));
    }
    EXPECT_EQ(LogWatch::Take("missing or empty; using the base set"), 2);
}

TEST_F(Catalogue, ARemoteListReachesOnlyFilesOfTheLevelsFolder) {
    UseFiles(3);
    // This file does exist, so "../Outside" would be found if names were simply joined to the
    // folder. The accepted names keep the order of the list, F2 before F0.
    files.Write("Levels/Outside.json", "{}");
    ReceiveBaseList({"../Outside", "F2", "", "/F1", (files.Path() / "Levels/Outside").string(), "Nowhere", "F0"});

    EXPECT_THAT(database.Levels(), ElementsAre("F2", "F0"));
    EXPECT_EQ(LogWatch::Take("Could not find TextAsset at Resources/Levels/Level_base/"), 4);
}

TEST_F(Catalogue, ABadRemoteListLeavesTheSetAsItWas) {
    UseFiles(3);
    // Just the first text fails to parse. The others are valid JSON that ends in an empty list: no
    // entries, no such key, or a name without a file. That gives one parse error but four aborted
    // imports.
    for (const char* text : {"{oops", R"({"levels":[]})", R"({"other":1})", R"({"levels":["Nowhere"]})"}) {
        remote.levelListBase.value = text;
        database.InitializeLevelSets();
        EXPECT_EQ(database.Levels(), Names(3)) << text;
    }
    EXPECT_EQ(LogWatch::Take("[VariantSet] Failed to parse level list json: "), 1);
    EXPECT_EQ(LogWatch::Take("[Database] Import aborted for levelBaseVariants: parsed level list is empty."), 4);
}

TEST_F(Catalogue, AnImportSaysWhatCameOfIt) {
    UseFiles(3);
    VariantSet set;
    EXPECT_TRUE(set.TryApplyVariantJson(R"({"levels":["F2","F0"]})", "mine", true));
    EXPECT_FALSE(set.TryApplyVariantJson("", "mine", true));

    EXPECT_THAT(set.levels, ElementsAre("F2", "F0"));
    EXPECT_EQ(LogWatch::Take("[Database] Imported 2 levels into mine."), 1);
    EXPECT_EQ(LogWatch::Take("[Database] Import aborted for mine: source JSON is empty."), 1);
}

TEST_F(Catalogue, UnreadableFilesAreLoggedOnceAndPassedOver) {
    UseFiles(13);
    WriteLevel(0, "{ cut off");
    WriteLevel(2, R"({"seats":[{"shapeID":"99"}]})");
    WriteLevel(11, R"({"hardness":"hard"})");

    // F0 cannot be read, so the next level is F1, a normal one. The one after it passes over F2
    // and lands on F3, which is hard.
    EXPECT_EQ(database.PreviewNextLevelHardness(0), Hardness::Normal);
    EXPECT_EQ(database.PreviewNextLevelHardness(1), Hardness::Hard);
    EXPECT_THAT(Win(13), ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 10, 12, 10));
    // F11 comes up again as the looped part repeats, yet each of the three bad files is logged
    // once.
    EXPECT_EQ(LogWatch::Take("cannot be read"), 3);

    ReceiveBaseList({"F0"});
    EXPECT_THROW(Win(1), std::runtime_error);
    LogWatch::Take("cannot be read");
}

TEST_F(Catalogue, RemoteTimesApplyToTheFilesTheyReachButNotInTheEditor) {
    UseFiles(3);
    // One time reaches one file: F0 gets 15 seconds, while F1, past the end of the list, keeps its
    // own 60. The lookup by index shows what the file itself says.
    remote.levelTimeConfig.value.levelTimes = {15};
    int index = 0;
    EXPECT_EQ(database.GetLevelData(index).durationInSeconds, 15);
    EXPECT_EQ(database.GetLevelDataByIndex(0).value().durationInSeconds, 60);
    Win(1);
    EXPECT_EQ(database.GetLevelData(index).durationInSeconds, 60);
}

TEST_F(Catalogue, ALevelJumpLooksLikeLevelsWonInOrder) {
    UseFiles(60);
    Win(70);
    player.currentLevel = 45;
    database.RefreshStateAfterCheat();

    EXPECT_EQ(player.playedLevels.size(), 45U);
    // The history holds the newest win first. Forty-five wins in order end with F44, and thirty
    // entries back from there is F15.
    EXPECT_EQ(std::pair(player.recentSelectedIndices.front(), player.recentSelectedIndices.back()), std::pair(44, 15));
    EXPECT_EQ(database.PeekNextLevelIndex(), 45);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
