/*
 * Checks how structs that list their members through Fields become JSON text and are filled from
 * it, and how plain numbers are parsed and rounded. Sample nests Wallet, so errors and values have
 * to travel through both field tables. Each test builds its own values, and no state passes
 * between them.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/Strings.h"
#include "engine/json/FieldTable.h"

namespace engine {
namespace {

using namespace testing;

enum class Kind { Plain, Fancy };

struct Wallet {
    int coins = 5;
    Event<> changed;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, coins);
        // A computed entry is written but not read back, so a string given for IsRich below does
        // no harm.
        table.AddComputed("IsRich", coins > 100);
    }
};

struct Sample {
    std::string name = "a";
    Kind kind = Kind::Fancy;
    float ratio = 0.1f;
    Vec2i cell{2, 4};
    std::vector<bool> flags{true};
    std::optional<Color> tint;
    // Pairs become one JSON object in vector order: z stays before a, where a sorted map would
    // swap them.
    std::vector<std::pair<std::string, int>> scores{{"z", 1}, {"a", 2}};
    Wallet wallet;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, name, kind, ratio, cell, flags, tint, scores, wallet); }
};

TEST(Records, AreWrittenInDeclarationOrder) {
    EXPECT_EQ(json::ToText(Sample{}),
              R"({"name":"a","kind":1,"ratio":0.1,"cell":{"x":2,"y":4},"flags":[true],"tint":null,)"
              R"("scores":{"z":1,"a":2},"wallet":{"coins":5,"IsRich":false}})");
}

TEST(Records, AreReadInPlaceAndKeepTheirListeners) {
    Sample sample;
    sample.wallet.changed.Add(Owner::None(), [] {});

    // Only what the text names is changed: cell keeps x = 2 and takes y = 8, since 8.0 counts as
    // whole. The unknown key x is skipped.
    json::Overwrite(R"({"cell":{"y":8.0},"flags":[],"tint":"#FF000080","wallet":{"coins":7,"IsRich":"?"},"x":1})",
                    sample);

    EXPECT_EQ(sample.name, "a");
    EXPECT_EQ(sample.cell, Vec2i(2, 8));
    EXPECT_THAT(sample.flags, IsEmpty());
    EXPECT_EQ(sample.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(sample.wallet.coins, 7);
    EXPECT_TRUE(sample.wallet.changed.HasListeners());
}

TEST(Records, RefuseBadInputAndSayWhere) {
    // The first text is 15 bytes long, so the error is at byte 16, just past its end. 1e300 fits a
    // double but not a float and is reported with its field; 1e999 fits neither and fails without
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name":"secret)", "invalid JSON at byte 16"},
        {"[]", "expected an object, found array"},
        {R"({"wallet":{"coins":"7"}})", "wallet: coins: expected a whole number, found string"},
        {R"({"wallet":{"coins":2147483648}})", "wallet: coins: the number is out of range"},
        {R"({"kind":18446744073709551615})", "kind: the number is out of range"},
        {R"({"kind":1.5})", "kind: expected a whole number, found a fraction"},
        {R"({"ratio":1e300})", "ratio: the number is out of range"},
        {R"({"ratio":1e999})", "a JSON number is out of range"},
        {std::string(100000, '['), "JSON is nested too deeply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { json::FromText<Sample>(each.first); }, ThrowsMessage<json::Error>(StrEq(each.second)));
    }
}

TEST(Numbers, AreParsedWholeAndRoundedToEven) {
    EXPECT_EQ(strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(strings::ParseFloat("-1.5e1"), -15.0f);
    for (const char* bad : {"", "12a", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(strings::ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(strings::ParseFloat(bad)) << bad;
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace engine
