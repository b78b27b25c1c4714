/*
 * Checks how a quality level is picked from the device, lowered when frames stay slow, and
 * overridden by a stored user choice. Each test starts a manager on a simulated platform and reads
 * the result from the engine's global quality setting. Device data and preferences have to be in
 * place before Start, since that is when they are read.
 */
#include <gmock/gmock.h>

#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"
#include "framework/quality/QualityManager.h"
#include "platform/Prefs.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Norviks::Runtime::Utils {
namespace {

using namespace testing;
using platform::DeviceKind;

class QualityManagerTest : public Test {
protected:
    static QualityManager& Start() { return SceneObject::Create("Quality").AddComponent<QualityManager>(); }
    // The current level must be a valid index into the names, so this can't be used once the list
    // of names is empty.
    static std::string_view Level() { return render::Quality::Names()[render::Quality::Level()]; }

    static void RunSlowly(int seconds) {
        // Frames of 0.125 s make eight per second, and the value is exact in binary, so long runs
        // add up without drift.
        for (int i = 0; i < seconds * 8; ++i) FrameLoop::RunFrame(0.125f);
    }

    TestPlatform _platform;
};

TEST_F(QualityManagerTest, ChoosesALevelThatSuitsTheDevice) {
    using enum DeviceKind;
    const struct {
        DeviceKind kind;
        const char* gpu;
        int memoryMb;
        int cores;
        const char* level;
    } cases[] = {
        {Android, "Adreno 740", 8192, 8, "High"}, {Android, "Adreno 740", 8192, 6, "Medium"},
        {Android, "Adreno 735", 6144, 7, "High"}, {Android, "Adreno 740", 2048, 8, "Low"},
        {Android, "Mali-G57", 3072, 8, "Low"},    {Android, "Adreno 619", 4096, 8, "Medium"},
        {Android, "Adreno 610", 8192, 8, "Low"},  {Android, "", 6144, 7, "High"},
        {Android, "New GPU", 4096, 5, "Medium"},  {Android, "New GPU", 4096, 4, "Low"},
        {Ios, "Apple A15 GPU", 1024, 2, "High"},  {Ios, "Apple A11 GPU", 8192, 8, "Low"},
        {Ios, "New GPU", 3072, 8, "Medium"},      {Other, "Adreno 306", 1024, 1, "High"},
    };
    for (const auto& [kind, gpu, memoryMb, cores, level] : cases) {
        _platform.Device().info = {.kind = kind, .processorCount = cores, .memoryMb = memoryMb, .gpu = {.name = gpu}};
        Start();
        EXPECT_EQ(Level(), level) << gpu << ", " << memoryMb << " MB, " << cores << " cores";
    }
}

TEST_F(QualityManagerTest, StepsDownAfterTenSlowSecondsInARowThenCoolsDown) {
    const QualityManager& manager = Start();
    // Even 24 slow seconds from the start cause no step, so counting doesn't begin at once. The
    // single normal frame then breaks the run, which is why nine more seconds change nothing and
    // the tenth does.
    RunSlowly(24);
    RunFrames(1);
    RunSlowly(9);
    EXPECT_EQ(Level(), "High");
    RunSlowly(1);
    EXPECT_EQ(Level(), "Medium");
    EXPECT_EQ(manager.RenderScale(), 0.75f);

    // The next step takes longer than the ten seconds of the first: 39 more leave the level alone.
    // By 80 it has reached Low and then reported once that there is nothing below.
    RunSlowly(39);
    EXPECT_EQ(Level(), "Medium");
    RunSlowly(41);
    EXPECT_EQ(Level(), "Low");
    EXPECT_EQ(LogWatch::Take("Cannot downgrade further."), 1);
}

TEST_F(QualityManagerTest, AUsersChoiceHoldsAcrossRestartsUntilItIsResetOrNoLongerFits) {
    Start().SetUserQualityLevel(3);
    (*QualityManager::instance)->SetUserQualityLevel(9);
    // The choice of 9 is out of range and must not replace the 3, which is what the restarted
    // manager finds. A chosen level also holds through a slow minute that would lower an automatic
    // one.
    _platform.Restart();
    QualityManager& manager = Start();
    RunSlowly(60);
    EXPECT_EQ(Level(), "Ultra");

    manager.ResetToAutomaticQuality();
    EXPECT_EQ(Level(), "High");
    EXPECT_FALSE(platform::Prefs::Get().HasKey("UserQualityLevelIndex"));

    // A stored index with no matching level is deleted at the start, and the automatic choice
    // applies.
    platform::Prefs::Get().SetInt("UserQualityLevelIndex", 7);
    Start();
    EXPECT_EQ(Level(), "High");
    EXPECT_FALSE(platform::Prefs::Get().HasKey("UserQualityLevelIndex"));
}

TEST_F(QualityManagerTest, AnUnknownLevelNameFallsBackOnMedium) {
    QualityManager& manager = Start();
    manager.highQualityName = "Splendid";
    // Resetting runs the automatic choice again, now with a name the engine doesn't have.
    manager.ResetToAutomaticQuality();
    EXPECT_EQ(Level(), "Medium");
}

TEST_F(QualityManagerTest, WithoutItsNamesItTakesTheFirstLevelAndWithoutAnyItOnlySaysSo) {
    static constexpr std::string_view kOtherNames[] = {"Plain", "Fancy"};
    render::Quality::SetNames(kOtherNames);
    Start();
    EXPECT_EQ(Level(), "Plain");
    // The engine was still at index 2, which has no name in a list of two, so the log calls the
    // old level invalid.
    EXPECT_EQ(LogWatch::Take("Set quality from 'Invalid' (2) to 'Plain' (0)."), 1);

    render::Quality::SetNames({});
    // With no levels at all there is nothing to step down to, so the frame rate check turns itself
    // off.
    EXPECT_FALSE(Start().enableRuntimeFpsCheck);
    EXPECT_EQ(LogWatch::Take("Runtime FPS downgrade check disabled."), 1);
    EXPECT_EQ(LogWatch::Take("Cannot set any quality level."), 1);
}

}  // namespace
}  // namespace Norviks::Runtime::Utils
