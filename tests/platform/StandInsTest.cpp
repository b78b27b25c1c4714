#include <gmock/gmock.h>

#include "platform/Haptics.h"
#include "platform/desktop/standins/StandIns.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace platform::desktop {
namespace {

TEST(StandIns, AnswerOnLaterFramesInOrderAndSurviveAFault) {
    const testing::TestPlatform platform;
    StandIns& standIns = StandIns::Get();
    std::string heard;
    standIns.AnswerLater(0.5, [&] { heard += "late "; });
    // The fault is logged once, and the answer queued after it still arrives.
    standIns.AnswerLater(0, [] { throw std::runtime_error("listener"); });
    standIns.AnswerLater(0, [&] {
        heard += "first ";
        // Queued during an update, it waits for the next one even with a negative delay.
        standIns.AnswerLater(-1, [&] { heard += "chained "; });
    });

    EXPECT_EQ(heard, "");
    standIns.Update(0.1);
    EXPECT_EQ(heard, "first ");
    // Both remaining answers are due now. The chained one comes first although it was queued last,
    // because its time lies before 0.5.
    standIns.Update(1);
    EXPECT_EQ(heard, "first chained late ");
    EXPECT_EQ(testing::LogWatch::Take("Unhandled exception"), 1);
}

TEST(StandIns, SettingsThatAreMissingOrMalformedGiveTheFallback) {
    testing::TestPlatform platform(R"({"ads": {"startDelay": 2, "default": "ok"}})");
    EXPECT_EQ(StandIns::Get().Setting({"ads", "startDelay"}, 0.2), 2);
    // The setting exists but is text, so a numeric fallback is returned; the next path even tries
    // to go on below that text.
    EXPECT_EQ(StandIns::Get().Setting({"ads", "default"}, 0.2), 0.2);
    EXPECT_EQ(StandIns::Get().Setting({"ads", "default", "revenue"}, 0.2), 0.2);

    // The first text breaks off and the second is no object. Each is reported once and leaves no
    // settings.
    for (const char* text : {R"({"ads": {"startDelay": 2)", "[1]"}) {
        platform.Restart(text);
        EXPECT_EQ(StandIns::Get().Setting({"ads", "startDelay"}, 0.2), 0.2);
    }
    EXPECT_EQ(testing::LogWatch::Take("services.json is ignored"), 2);
}

TEST(StandIns, HapticsReachTheJournalOnlyWhileSwitchedOn) {
    const testing::TestPlatform platform;
    // The time passed here is the one that the journal line shows.
    StandIns::Get().Update(12.3);
    Haptics::Get().Play(HapticType::LightImpact);
    Haptics::Get().SetEnabled(false);
    Haptics::Get().Play(HapticType::SoftImpact);

    EXPECT_EQ(platform.Folder().Read("journal.jsonl"),
              R"({"time":12.3,"service":"haptics","call":"play","type":"LightImpact"})"
              "\n");
}

TEST(Journal, RotatesBetweenLinesCountingEarlierRuns) {
    const testing::TempFolder folder;
    // Each line has a Journal of its own, so the size has to come from the file. "one" and "two"
    // take 8 bytes with their line ends, and the 6 of "three" would exceed 10, so the file rotates
    // first.
    for (const char* line : {"one", "two", "three"}) Journal(folder.Path() / "journal.jsonl", 10).Append(line);

    EXPECT_EQ(folder.Read("journal.1.jsonl"), "one\ntwo\n");
    EXPECT_EQ(folder.Read("journal.jsonl"), "three\n");
}

}  // namespace
}  // namespace platform::desktop
