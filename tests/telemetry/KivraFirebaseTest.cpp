/*
 * Checks what callers get from remote config and analytics before, during and after the service's
 * start. The tests install a platform, add the adapter and let simulated frames or seconds pass
 * until the answer is due. Counted log messages tell a failed fetch from a successful one, as both
 * end the wait.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "telemetry/firebase/KivraFirebase.h"
#include "telemetry/firebase/RemoteConfigUtility.h"
#include "telemetry/firebase/TestEnvironment.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Kivra::FirebaseModule {
namespace {

using namespace testing;
using namespace RemoteConfigUtility;

KivraFirebase& AddAdapter() {
    return SceneObject::Create("Adapter").AddComponent<KivraFirebase>();
}

TEST(KivraFirebase, GivesDefaultsUntilTheValuesHaveArrived) {
    const TestPlatform platform(R"({"remoteConfig": {"values": {"text": " a ", "empty": "", "record": {"n": 1}}}})");
    AddAdapter();
    const Task wait = WaitForRemoteConfig();
    RunFrames(3);
    EXPECT_EQ(GetRemoteConfigData("text", "default"), "default");

    RunSeconds(1);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(WaitForRemoteConfig().IsRunning());
    EXPECT_EQ(GetRemoteConfigData("text", "default"), " a ");
    // An empty value counts as missing and gives the default, while the spaces around the "a"
    // above are kept.
    EXPECT_EQ(GetRemoteConfigData("empty", "default"), "default");
    EXPECT_EQ(GetRemoteConfigData("record", ""), R"({"n":1})");
    // This key is not among the values set above, yet it does not fall back to the caller's empty
    // default.
    EXPECT_EQ(GetRemoteConfigData("lunetEndDate", ""), "2027-01-31T23:59:59");
    EXPECT_EQ(LogWatch::Take("Activate completed successfully!"), 1);
}

TEST(KivraFirebase, AFailedFetchEndsTheWaitButIsNotReportedAsASuccess) {
    const TestPlatform platform(R"({"remoteConfig": {"outcome": "fail"}})");
    const KivraFirebase& adapter = AddAdapter();
    RunSeconds(1);
    // True after a failure too: it says that the waiting is over, not that values came.
    EXPECT_TRUE(adapter.IsDataFetched());
    EXPECT_EQ(LogWatch::Take("Fetch encountered an error."), 1);
    EXPECT_EQ(LogWatch::Take("successfully"), 0);
}

TEST(KivraFirebase, TheWaitGivesUpAfterTwentyRealSecondsOrAtOnceWithoutAService) {
    const TestPlatform platform(R"({"remoteConfig": {"outcome": "never"}})");
    EXPECT_FALSE(WaitForRemoteConfig().IsRunning());
    EXPECT_EQ(LogWatch::Take("RemoteConfig is not exist"), 1);

    AddAdapter();
    // With game time stopped, the limit can only pass in real time: 19.9 seconds are within the
    // twenty, 19.9 + 1.5 = 21.4 are beyond them.
    Time::SetScale(0);
    const Task wait = WaitForRemoteConfig();
    RunSeconds(19.9);
    EXPECT_TRUE(wait.IsRunning());
    RunSeconds(1.5);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(LogWatch::Take("RemoteConfig data fetch timeout."), 1);
}

TEST(KivraFirebase, LosesEarlyEventsAndEchoesLaterOnesInATestEnvironment) {
    struct Testing final : Entity, ITestEnvironment {
        bool IsTestEnvironment() const override { return true; }
    };
    const TestPlatform platform;
    ITestEnvironment::Register(std::make_shared<Testing>());
    KivraFirebase& adapter = AddAdapter();
    const Parameter::Map item{{"id", "a"}, {"price", 1.5}};
    const Parameter::Map parameters{{"count", std::int64_t{1}}, {"none", {}}, {"items", std::vector{item, item}}};
    // Sent before a frame has run, so it is lost, and the journal below holds just the later
    // event.
    adapter.LogEvent("early", parameters);
    RunFrames(2);
    adapter.LogEvent("buy", parameters);

    EXPECT_THAT(platform.Journal("analytics", "logEvent"), SizeIs(1));
    // The echo keeps the order in which the parameters were given, so none comes before items, and
    // it writes an empty value as null.
    EXPECT_EQ(LogWatch::Take("[Firebase] LogEvent: buy\nParameters:\n  count : 1\n  none : null\n"
                             "  items : [ { id: a, price: 1.5 }, { id: a, price: 1.5 } ]\n"),
              1);
}

}  // namespace
}  // namespace Kivra::FirebaseModule
