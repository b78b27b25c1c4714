/*
 * Covers the small services the SDK rests on: stored preferences, levelled logging, the
 * main-thread host, name conversion and the discovery of implementers. Preferences are checked
 * both through their wrapper and through the raw platform store beneath it. Work handed to KivraGo
 * is only queued, so those tests must advance frames before they look at the result.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "sdk/core/KivraPrefs.h"
#include "sdk/core/StringExtension.h"
#include "sdk/core/discovery/InterfaceInheritorFinder.h"
#include "sdk/core/host/KivraGo.h"
#include "sdk/core/logging/AdDebugger.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OnlyResources.h"
#include "tests/support/TestPlatform.h"

namespace Kivra {
namespace {

using namespace testing;

TEST(KivraPrefs, AnswersItsDefaultWhileTheKeyIsAbsentAndReadsBackExactly) {
    TestPlatform platform;
    constexpr double kLowest = std::numeric_limits<double>::lowest();
    KivraPrefs<double> written("revenue", kLowest);
    EXPECT_EQ(written.Value(), kLowest);
    // Reading the default must not store it.
    EXPECT_FALSE(written.HasKey());

    int changes = 0;
    written.RegisterOnValueChange(Owner::None(), [&](double) { ++changes; });
    written.SetValue(0.1 + 0.2);
    // Setting an equal value still notifies, hence two changes.
    written.SetValue(0.1 + 0.2);
    EXPECT_EQ(changes, 2);

    // A second object on the same key has to read what was stored. The sum 0.1 + 0.2 is
    // 0.30000000000000004, so a text form with fewer than 17 significant digits would fail here.
    KivraPrefs<double> read("revenue", kLowest);
    EXPECT_EQ(read.Value(), 0.1 + 0.2);
    read.Delete();
    EXPECT_EQ(read.Value(), kLowest);
}

TEST(KivraPrefs, AnUnreadableTextGivesTheDefaultAndOneLine) {
    TestPlatform platform;
    platform::Prefs::Get().SetString("switch", "abc");
    KivraPrefs<bool> value("switch", true);
    // Two reads of the bad text give the default both times but only one log line.
    EXPECT_TRUE(value.Value() && value.Value());
    EXPECT_EQ(LogWatch::Take("key 'switch' to type 'bool'. Using default value."), 1);

    value.SetValue(false);
    EXPECT_EQ(platform::Prefs::Get().GetString("switch"), "false");
}

TEST(SdkLog, WritesUpToTheLevelOfItsSettingsOrInfoWithoutThem) {
    const OnlyResources resources;
    Debugger::LogInfo("a");
    Debugger::LogSilly("dropped");
    // Takes effect on the next call, without a restart: at level 1 the info line is dropped, while
    // warnings and errors pass.
    resources.Write("Settings/KivraSetting.json", R"({"logLevel": 1})");
    Debugger::LogInfo("dropped");
    // An empty tag still prints its brackets, unlike the call without a tag above.
    Debugger::LogWarning("b", "");
    AdDebugger::LogError("load failed");
    EXPECT_THAT(LogWatch::Lines(), ElementsAre("a", "[] b", "[Ads] load failed"));
    LogWatch::Allow("load failed");
}

TEST(KivraGo, DrainsItsQueueInOrderPastAFailureAndIntoWhatAnActionQueues) {
    KivraGo& host = KivraGo::Instance();
    std::string calls;
    // The inner action joins the end of the queue, behind the failing one and the worker's, yet
    // still runs within the same frame. That is why "worker" comes before "nested".
    host.InvokeOnMainThread([&] { host.InvokeOnMainThread([&] { calls += "nested "; }); });
    host.InvokeOnMainThread([] { throw std::runtime_error("boom"); });
    // Joining ensures the worker's action is queued before the frame runs.
    std::thread([&] { host.InvokeOnMainThread([&] { calls += "worker "; }); }).join();
    RunFrames(1);
    EXPECT_EQ(calls, "worker nested ");
    EXPECT_EQ(LogWatch::Take("boom"), 1);
}

TEST(KivraGo, SaysSoWhenItCannotRunARoutine) {
    int calls = 0;
    const auto start = [&] { KivraGo::SStartCoroutine(After(Owner::None(), 0, [&] { ++calls; })); };
    start();
    RunFrames(2);
    // With its object inactive the host cannot run the second routine, so the count stays at 1 and
    // a log line says why.
    KivraGo::Instance().Object().SetActive(false);
    start();
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LogWatch::Take("KivraGo instance is not initialized."), 1);
}

TEST(StringExtension, EveryCapitalBeginsAWord) {
    enum class Kind { None = -1, MaxBidfloorSuper = 4 };
    // The existing underscore is kept and the capital M adds another, which gives the double one.
    EXPECT_EQ(StringExtension::PascalCaseToSnakeCase("IAdConfig_Max"), "i_ad_config__max");
    EXPECT_EQ(StringExtension::EnumToSnakeCase(Kind::MaxBidfloorSuper), "max_bidfloor_super");
    EXPECT_EQ(StringExtension::EnumToSnakeCase(Kind::None), "none");
    // One value below the lowest member, one in the gap between -1 and 4, and one above the
    // highest: each falls back to its number.
    for (const int unnamed : {-9, 2, 900}) {
        EXPECT_EQ(StringExtension::EnumToSnakeCase(Kind{unnamed}), std::to_string(unnamed));
    }
    EXPECT_EQ(StringExtension::CamelCaseToWords("gameServerDebugger"), "Game Server Debugger");
    EXPECT_EQ(StringExtension::CamelCaseToWords(""), "");
}

struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};
// Leaves Corners unimplemented and so stays abstract.
struct Unfinished : IShape {};
struct Square : Entity, IShape {
    int Corners() const override { return 4; }
};
struct NeedsArguments : Square {
    explicit NeedsArguments(int /*size*/) {}
};
// Can be default-constructed as far as the compiler knows, and fails only when an instance is
// made.
struct Broken : Square {
    Broken() { throw std::runtime_error("no ink"); }
};

TEST(TypeDiscovery, MakesOnlyTheImplementersThatCanBeMade) {
    TypeCatalogue::Declare<IShape, Unfinished>();
    TypeCatalogue::Declare<IShape, NeedsArguments>();
    TypeCatalogue::Declare<IShape, Broken>();
    TypeCatalogue::Declare<IShape, Square>();
    // Finding is wider than creating: of four declared types three are found, but only one
    // instance is made. The exception from Broken does not stop Square, which is declared after
    // it.
    EXPECT_THAT(InterfaceInheritorFinder::FindAllInheritorsOf<IShape>(), SizeIs(3));
    EXPECT_THAT(InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IShape>(),
                ElementsAre(Pointee(Property(&IShape::Corners, 4))));
    EXPECT_EQ(LogWatch::Take("Could not create instance of Broken: no ink"), 1);
}

}  // namespace
}  // namespace Kivra
