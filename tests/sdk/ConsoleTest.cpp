/*
 * Exercises the debug console through what a user would see: rows are looked up in the scene by
 * name, and their text and colours are compared. The console tests share one order: start a
 * TestPlatform, declare or create what the case needs, call RegisterSdkConsole, then open the
 * console or the ad unit panel. Problems are expected as log lines, which LogWatch counts, rather
 * than as exceptions. The object dump and the attribution event list are compared directly as
 * strings.
 */
#include <gmock/gmock.h>

#include "app/debug/SdkConsole.h"
#include "engine/scene/Scenes.h"
#include "sdk/ads/bidfloor/AdMaxBidfloorSuper.h"
#include "sdk/ads/debug/PanelAdMaxDebugger.h"
#include "sdk/ads/service/AdService_MaxDefault.h"
#include "sdk/core/console/CanvasSdkDebugger.h"
#include "sdk/core/console/DebuggerElementEnum.h"
#include "sdk/core/console/ValidatorElement.h"
#include "sdk/core/discovery/TypeCatalogue.h"
#include "telemetry/attribution/AdjustDebugger.h"
#include "telemetry/attribution/ButtonShowDebugger.h"
#include "telemetry/attribution/EventWithStatus.h"
#include "telemetry/firebase/KivraFirebase.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Kivra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace LogWatch = testing::LogWatch;

// Holds one field of each kind the dump lays out differently, and a pointer to its own type so
// that a cycle can be built.
struct Node {
    std::string name;
    EValidatorLevel level = EValidatorLevel::Warning;
    std::vector<bool> flags;
    std::map<std::string, std::vector<float>> weights;
    std::shared_ptr<Node> next;

    // The order given here is the order in which both forms of output print the fields.
    void Fields(FieldTable& table) { ENGINE_FIELDS(table, name, level, flags, weights, next); }
};

Ref<SceneObject> Row(std::string_view name) {
    return Scenes::FindObject(name);
}

// The row must already be in the scene and have a child called "value" that carries a Text.
std::string ValueOf(std::string_view row) {
    return Row(row)->Find("value")->GetComponent<ui::Text>()->Content();
}

TEST(ObjectDump, IndentsEachLevelAndEntersNoObjectTwice) {
    // The two nodes point at each other, so the dump has to walk from the first to the second and
    // stop when it meets the first again.
    const auto first = std::make_shared<Node>(Node{.name = "a", .flags = {true}, .weights = {{"k", {0.1f}}}});
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a value without a name is the case
    first->next = std::make_shared<Node>(Node{.level = EValidatorLevel{9}, .next = first});
    // Nesting adds one tab per level, empty containers keep their brackets, and the level without
    // a name is printed as the number 9. The repeated node ends as a marker in place of its
    // fields.
    EXPECT_EQ(ClassUtility::GetStringDebugData(first.get()),
              "name: \"a\"\nlevel: Warning\nflags: [\n\t[0]: True\n]\n"
              "weights: {\n\tkey: \"k\"\n\tvalue: \n\t\t[\n\t\t\t[0]: 0.1\n\t\t]\n}\n"
              "next: Node\n\tname: \"\"\n\tlevel: 9\n\tflags: [\n\t]\n\tweights: {\n\t}\n"
              "\tnext: Node\n\t\tNode: <circular-reference>");

    // Breaks the ownership cycle, without which the two shared pointers would keep both nodes
    // alive. It also gives the last field below its "null".
    first->next.reset();
    std::vector<std::string> values;
    ForEachField(*first, [&](const Field& field) { values.push_back(ClassUtility::FormatValue(field)); });
    EXPECT_THAT(values, ElementsAre("\"a\"", "Warning", "[True]", "{\"k\": [0.1]}", "null"));
}

TEST(SdkConsole, OpensWithEmptyRowsWhenNoServiceIsThere) {
    const testing::TestPlatform platform;
    // Shown before RegisterSdkConsole, so there is no prefab to build from yet.
    SdkDebugger::Show();
    EXPECT_EQ(LogWatch::Take("CanvasSdkDebugger prefab not found"), 1);

    app::RegisterSdkConsole();
    ui::Add<Adjust::ButtonShowDebugger>(SceneObject::Create("Screen"), "Button").OnTap();
    EXPECT_EQ(LogWatch::Take("IAdService is null!"), 1);
    // No category may fail to build merely because its service is absent.
    EXPECT_EQ(LogWatch::Take("Failed to create category element"), 0);
    // The missing ad service counts as an error, while the missing anti-cheat is only a warning.
    EXPECT_EQ(Row("IAdService")->GetComponent<ValidatorElement>()->txtStatus->color, ValidatorElement::InvalidColor);
    EXPECT_EQ(Row("IAntiCheat")->GetComponent<ValidatorElement>()->txtStatus->color, ValidatorElement::WarningColor);
    EXPECT_FALSE(Row("Show Banner"));
    // The joined text is empty only if both values are.
    EXPECT_EQ(ValueOf("Campaign Type") + ValueOf("Alias"), "");
    EXPECT_EQ(ValueOf("Event List (Success & Failure)"), "NULL");
}

TEST(SdkConsole, TheAdUnitPanelIsEmptyWithoutAStrategyOrItsLadders) {
    using namespace Advertisement::Max;
    const testing::TestPlatform platform(R"({"ads": {"startDelay": 60}})");
    app::RegisterSdkConsole();
    // Gives the panel a second to fill, counts the rows of both containers together, and removes
    // the panel so that the next call starts with a new one.
    const auto rowsShown = [] {
        PanelAdMaxDebugger::Show();
        testing::RunSeconds(1);
        const auto rows = Row("interstitialContainer")->ChildCount() + Row("rewardedContainer")->ChildCount();
        DestroyImmediately(Row("PanelAdMaxDebugger"));
        return rows;
    };
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_EQ(LogWatch::Take("Provider is null!"), 2);

    SceneObject::Create("Adapter").AddComponent<FirebaseModule::KivraFirebase>();
    AdMaxBidfloorSuper strategy;
    // The strategy now exists, but a default configuration names no ad units, so there is still
    // nothing to list.
    strategy.Configure(BFSuperConfig());
    strategy.Init();
    EXPECT_EQ(rowsShown(), 0);
}

TEST(SdkConsole, TheAdUnitPanelIsEmptyBeforeTheMediationServiceHasStarted) {
    using namespace Advertisement::Max;
    const testing::TestPlatform platform(R"({"ads": {"startDelay": 1}})");
    app::RegisterSdkConsole();
    SceneObject::Create("Adapter").AddComponent<FirebaseModule::KivraFirebase>();
    SceneObject::Create("Ads").AddComponent<AdService_MaxDefault>().Init();

    // The first panel opens before the one-second start delay has passed and still has no rows
    // after two seconds, so it does not fill in later. The second opens once the service runs and
    // gets its row.
    for (const int rows : {0, 1}) {
        PanelAdMaxDebugger::Show();
        testing::RunSeconds(2);
        EXPECT_EQ(Row("rewardedContainer")->ChildCount(), rows);
        DestroyImmediately(Row("PanelAdMaxDebugger"));
    }
}

TEST(SdkConsole, ShowsOnlyShortValuesInlineAndPassesOverABrokenCategory) {
    struct Broken final : DebuggerCategoryT<Broken> {
        std::vector<DebuggerField> Fields() const override { throw std::runtime_error("no data"); }
    };
    struct Lengths final : DebuggerCategoryT<Lengths> {
        std::vector<DebuggerField> Fields() const override {
            // The limit is 20 characters, not bytes: the first value has 19 digits and a two-byte
            // "é", so it is 20 characters in 21 bytes and is shown inline. The second is 21
            // characters and is hidden behind a prompt.
            return {{"Twenty", "1234567890123456789é"}, {"Longer", "123456789012345678901"}, {"Absent", {}}};
        }
    };
    const testing::TestPlatform platform;
    LogWatch::Allow("IAdService is null!");
    TypeCatalogue::Declare<IDebuggerCategory, Broken>();
    TypeCatalogue::Declare<IDebuggerCategory, Lengths>();
    app::RegisterSdkConsole();
    SdkDebugger::Show();
    // The exception from Broken becomes one log line carrying its message, and the rows of Lengths
    // still appear.
    EXPECT_EQ(LogWatch::Take("Failed to create category element for Broken: no data"), 1);
    EXPECT_EQ(ValueOf("Twenty"), "1234567890123456789é");
    EXPECT_EQ(ValueOf("Longer"), "Click to show!");
    EXPECT_EQ(ValueOf("Absent"), "NULL");
}

TEST(SdkConsole, AnEnumerationRowStepsThroughItsMembers) {
    SceneObject& row = SceneObject::Create("Row");
    // The row stays inactive until both members are wired, so the picker never becomes active with
    // dropdown or selectedName unset.
    row.SetActive(false);
    auto& picker = row.AddComponent<DebuggerElementEnum<EAdFormat>>();
    picker.dropdown = ui::Add<ui::Button>(row, "dropdown");
    picker.selectedName = ui::Add<ui::Text>(row, "selectedName");
    row.SetActive(true);
    EXPECT_EQ(picker.GetSelectedEnum(), std::nullopt);

    picker.Init(EAdFormat::AppOpen);
    // This index must leave the choice where Init put it.
    picker.Dropdown_IndexChanged(9);
    EXPECT_EQ(picker.selectedName->Content(), "AppOpen");
    // A tap moves on to the next member, and after AppOpen that is None.
    picker.dropdown->OnTap();
    EXPECT_EQ(picker.GetSelectedEnum(), EAdFormat::None);
}

TEST(AttributionView, ListsEventsNewestFirstWithTheirResponses) {
    struct History final : Entity, Adjust::IAdjustEventCallbackListProvider {
        std::span<const Adjust::EventWithStatus> CallbackEventList() const override { return events; }
        // Stored oldest first, the reverse of the expected listing. The old response has an
        // escaped quote in its key and a nested array to test the JSON layout, and the empty
        // response of the new one must print as {}.
        std::vector<Adjust::EventWithStatus> events{{"old", "t1", true, R"({"a\"b": [true, null]})"},
                                                    {"new", "t2", false, ""}};
    } history;
    Adjust::IAdjustEventCallbackListProvider::Register(history);

    const std::string list = Adjust::AdjustDebugger::GetStringEventList();
    EXPECT_THAT(list, HasSubstr("[1]</b></color> <color=#FF0000><b>✗ FAILURE</b></color>\n"
                                "  • <color=#FFFFFF>Token: new</color>\n  • <color=#FFFFFF>Time: t2</color>\n"
                                "  • <color=#FFFFFF>Json: {}</color>\n<color=#666666>" +
                                std::string(40, '-') + "</color>\n"));
    // The older event closes the list, and no line of dashes follows it.
    EXPECT_THAT(list, testing::EndsWith("Json: {\n  \"a\\\"b\": [\n    true,\n    null\n  ]\n}</color>\n"));
}

}  // namespace
}  // namespace Kivra
