/*
 * Covers the small helpers other code leans on: the singleton and settings bases, timers, colour
 * text and shuffling. The two base classes are tried through the minimal types declared first.
 * Timers fire while frames run, so those tests schedule first, then advance time and look at what
 * the callbacks recorded.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "framework/data/ScriptableSetting.h"
#include "framework/data/Singleton.h"
#include "framework/utils/ColorExtension.h"
#include "framework/utils/RandomExtension.h"
#include "framework/utils/Scheduler.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OnlyResources.h"

namespace Norviks::Runtime {

// The expected log and error texts spell out the namespace with dots, so moving these types
// elsewhere changes what the tests must look for.
struct Manager final : Data::Singleton<Manager> {};

struct Tuning final : Data::ScriptableSetting<Tuning> {
    int speed = 0;
    void Fields(FieldTable& table) { ENGINE_FIELDS(table, speed); }
};

namespace {

using namespace testing;
using namespace Utils;

TEST(Singleton, TheFirstOneOutlivesItsSceneAndADuplicateDestroysItsObject) {
    Scenes::Register("Scene", [] { SceneObject::Create("Placed").AddComponent<Manager>(); });
    Scenes::Load("Scene");
    const auto first = Manager::Instance();

    // The second load places another Manager. After a frame its whole object is gone, not just the
    // component, which leaves one object in total.
    Scenes::Load("Scene");
    RunFrames(1);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(Scenes::ObjectCount(), 1);
}

TEST(Singleton, IsMadeOnDemandButNotOnceTheApplicationQuits) {
    // Destroying the current instance makes the next access build a new one, on a persistent
    // object named after the type without its namespace.
    DestroyImmediately(Manager::Instance()->Object());
    EXPECT_EQ(Manager::Instance()->Object().Name(), "Manager");
    EXPECT_TRUE(Manager::Instance()->Object().IsPersistent());

    FrameLoop::RaiseQuit();
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(LogWatch::Take("[Singleton] Instance of Norviks.Runtime.Manager is already destroyed."), 1);
}

TEST(ScriptableSetting, ThrowsUntilItsAssetCanBeReadAndThenKeepsIt) {
    const OnlyResources resources;
    EXPECT_FALSE(Tuning::IsExist());
    EXPECT_THAT(Tuning::Instance, ThrowsMessage<std::runtime_error>(StrEq(
                                      "Scriptable setting for Norviks.Runtime.Tuning must be create before use!")));

    resources.Write("Settings/Tuning.json", R"({"speed": "fast"})");
    // A file that exists but doesn't parse gives an error naming its path. The failure isn't
    // remembered, so the corrected file below loads.
    EXPECT_THAT(Tuning::Instance, ThrowsMessage<json::Error>(HasSubstr("Settings/Tuning.json")));

    resources.Write("Settings/Tuning.json", R"({"speed": 3})");
    EXPECT_EQ(Tuning::Instance().speed, 3);
    resources.Write("Settings/Tuning.json", R"({"speed": 4})");
    // The first successful read is kept: the file now says 4, but the value stays 3.
    EXPECT_EQ(Tuning::Instance().speed, 3);
}

TEST(Scheduler, ATimeoutWaitsInItsTimeBaseAndEndsWithItsOwnerOrHandle) {
    Lifetime owner;
    Lifetime renewed;
    std::string calls;
    Scheduler::SetTimeout(owner, [&] { calls += "zero "; }, 0);
    Scheduler::SetTimeout(owner, [&] { calls += "game "; }, 1);
    Scheduler::SetTimeout(owner, [&] { calls += "real "; }, 1, true);
    Scheduler::SetTimeout(owner, [&] { calls += "cancelled "; }, 1).Cancel();
    Scheduler::SetTimeout(renewed, [&] { calls += "orphan "; }, 1);
    // Renewing a lifetime drops the callbacks tied to it, so this one never runs.
    renewed.Renew();
    // Even a delay of zero waits for a frame; nothing runs inside SetTimeout.
    EXPECT_EQ(calls, "");

    // With game time stopped, the zero delay is already due and the real-time one still counts
    // down, while the game-time one waits for the scale to return to 1.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(calls, "zero real ");
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_EQ(calls, "zero real game ");
}

TEST(Scheduler, DelaysAreWholeMilliseconds) {
    bool hasRun = false;
    // 10.9 ms is cut to 10, so a frame of 10.1 ms is long enough. Rounding to 11 would leave the
    // callback waiting.
    Scheduler::SetTimeout(Owner::None(), [&] { hasRun = true; }, 0.0109f);
    FrameLoop::RunFrame(0.0101f);
    EXPECT_TRUE(hasRun);
}

TEST(Scheduler, AnIntervalStopsWhenItCancelsItselfOrThrows) {
    int runs = 0;
    int faults = 0;
    Task interval;
    interval = Scheduler::SetInterval(
        Owner::None(),
        [&] {
            // The handle is captured by reference because it is assigned only after SetInterval
            // has taken this callback.
            if (++runs == 3) interval.Cancel();
        },
        0.1f);
    Scheduler::SetInterval(Owner::None(), [&] { throw std::runtime_error(fmt::format("fault {}", ++faults)); }, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(runs, 3);
    // A second has room for several more runs, so a single log entry shows that the first
    // exception ended the interval.
    EXPECT_EQ(LogWatch::Take("fault "), 1);
}

TEST(ColorExtension, RoundsHalvesToEvenAndClamps) {
    EXPECT_EQ(ColorExtension::ToHex({1, 0.5f, 0, 1}), "#FF8000");
    // Blue is 128.5 and goes to the even 128, which is 80 in hex; rounding halves up would give
    // 81. Red and green lie outside 0 to 1 and are clamped to 00 and FF.
    EXPECT_EQ(ColorExtension::ToHex({-0.2f, 1.3f, 128.5f / 255, 0}, true), "#00FF8000");
}

TEST(RandomExtension, ShuffleReachesEveryOrderAndDrawsNothingForOneItem) {
    std::set<std::array<int, 3>> orders;
    for (int i = 0; i < 100; ++i) {
        std::array items{1, 2, 3};
        RandomExtension::Shuffle(items);
        orders.insert(items);
    }
    // Three items have six orders. If all are equally likely, 100 shuffles miss one of them less
    // than once in ten million runs.
    EXPECT_EQ(orders.size(), 6u);

    Random::Seed(1);
    const float first = Random::Value();
    Random::Seed(1);
    std::vector single{1};
    RandomExtension::Shuffle(single);
    // From the same seed the next value is still the first of the sequence, so the shuffle used up
    // no random number.
    EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace Norviks::Runtime
