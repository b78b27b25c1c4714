/*
 * Checks that the game's tables are complete and consistent, and that look-ups behave at their
 * edges. The first tests walk through seat shapes, shop bundles, season stages and remote entries
 * and confirm that pictures, items, amounts and prices are there. The later ones change the
 * database, the app's version or the key settings in place and watch what the look-ups and key
 * functions return. LogWatch::Take gives the number of times a message was logged, so a test can
 * tell a reported failure from a silent one.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "game/data/Database.h"
#include "game/data/content/ShopCatalogue.h"
#include "game/data/keys/LevelKeySetting.h"
#include "game/data/keys/SecureKeyDerivator.h"
#include "game/data/remote/RemoteConfigCollection.h"
#include "platform/AppInfo.h"
#include "platform/Store.h"
#include "tests/support/ExtraResources.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts {
namespace {

namespace LogWatch = testing::LogWatch;

// Sprites are named without an extension, and their pictures are looked up as SVG resources. This
// shows that the resource exists, not that it can be drawn.
bool HasPicture(const ui::Sprite& sprite) {
    return Resources::Find(sprite.Name() + ".svg").has_value();
}

void ExpectRewards(const std::vector<ShopItemData>& rewards) {
    for (const ShopItemData& reward : rewards) {
        EXPECT_TRUE(reward.item && reward.amount > 0) << reward.item.Name();
        // An override icon is optional, but one that is set needs its picture.
        EXPECT_TRUE(!reward.overrideIcon || HasPicture(reward.overrideIcon)) << reward.overrideIcon.Name();
    }
}

TEST(Content, EveryShapesMirrorDataGivesItsMirrorImage) {
    const Database& database = Database::Instance();
    ASSERT_GE(database.seatDefinitions.size(), 13U);
    for (const SeatDefinition& shape : database.seatDefinitions) {
        // A shape whose mirror image is just a turn of itself is its own twin and is compared
        // after that turn. Otherwise the twin is a separate shape and is compared unturned; a
        // missing one makes value() throw.
        const SeatDefinition& twin =
            shape.CanBeMirroredWithRotation()
                ? shape
                : database.GetShapeDefinition(database.FindShapeId(shape.mirroredVersion).value());
        const Quat turn = FromYaw(shape.CanBeMirroredWithRotation() ? shape.mirroredRotationModifier : 0);
        // Sets make the order of the cells irrelevant. Mirroring negates x, so cells (0,0), (1,0),
        // (1,1) become (0,0), (-1,0), (-1,1).
        std::set<std::pair<int, int>> mirrored;
        std::set<std::pair<int, int>> described;
        for (const Vec2i& cell : shape.cells) mirrored.emplace(-cell.x, cell.y);
        for (const Vec2i& cell : twin.cells) {
            const Vec3 turned = turn * Vec3(cell.x, 0, cell.y);
            // The turn works in floats, and a coordinate may come out as 0.9999 instead of 1.
            // Rounding restores the cell, where truncation would give 0.
            described.emplace(RoundToInt(turned.x), RoundToInt(turned.z));
        }
        EXPECT_EQ(described, mirrored) << shape.name;
        EXPECT_TRUE(HasPicture(shape.blockIcon)) << shape.name;
    }
}

TEST(Content, EveryBundleCanBeShownAndBought) {
    const testing::TestPlatform platform;
    for (const IAPBundleData& bundle : ShopCatalogue::Instance().bundles) {
        SCOPED_TRACE(bundle.productId);
        ExpectRewards({bundle.mainItemData});
        ExpectRewards(bundle.itemBoxData);
        EXPECT_THAT(bundle.itemBoxData.size(), testing::AnyOf(0U, 3U, 4U));
        // The id and the flag have to agree in both directions: a bundle has "rw" in its id
        // exactly when an ad can pay for it.
        EXPECT_EQ(strings::Contains(bundle.productId, "rw"), bundle.canPurchaseWithRwAd);
        // A bundle that no ad can pay for needs a price from the store.
        EXPECT_TRUE(bundle.canPurchaseWithRwAd || !platform::Store::Get().LocalizedPrice(bundle.productId).empty());
    }
}

TEST(Content, EverySeasonRewardCanBeShownAndGranted) {
    const std::vector<LunetStage>& stages = Database::Instance().lunetConfig.stages;
    // The first stage is open from the start, without stars.
    EXPECT_EQ(stages.at(0).starsRequired, 0);
    for (const LunetStage& stage : stages) EXPECT_TRUE(stage.freeReward.item && stage.premiumReward.item);

    const ShopCatalogue& shop = ShopCatalogue::Instance();
    for (const ShopItem& item : shop.items) EXPECT_TRUE(HasPicture(item.icon) && HasPicture(item.iconBig)) << item.name;
    for (const ChestItem& chest : shop.chests) {
        EXPECT_TRUE(HasPicture(chest.icon)) << chest.name;
        ExpectRewards(chest.items);
        // Chests do not nest, so the content of a chest can be granted without opening another.
        for (const ShopItemData& inside : chest.items) EXPECT_FALSE(inside.item.AsChest()) << chest.name;
    }
}

TEST(Content, EveryRemoteEntryIsKeyedByItsNameAndStartsFromItsDefault) {
    // Entries hold values of different types, so the callback is generic and compares them by
    // their JSON text.
    RemoteConfigCollection::Instance().ForEachEntry([](std::string_view name, const auto& entry) {
        EXPECT_EQ(entry.key, name);
        EXPECT_EQ(json::ToText(entry.value), json::ToText(entry.defaultValue)) << name;
    });
}

TEST(Content, TheRemoteLevelListStartsAsTheShippedSet) {
    EXPECT_EQ(VariantSet::ParseFromJson(RemoteConfigCollection::Instance().levelListBase.defaultValue),
              Database::Instance().levelBaseVariants.levels)
        << "a level that only one of the two lists names comes and goes during start-up";
}

TEST(Content, LookUpsGuardTheirIndices) {
    Database& database = Database::Instance();
    // With two materials in each list, index 2 is the first one past the end.
    database.seatColorMaterials = {render::Material::Opaque("Ui"), render::Material::Opaque("Ui")};
    database.settlerColorMaterial = database.seatColorMaterials;

    EXPECT_EQ(database.GetPlumefallColor(-1), kWhite);
    EXPECT_EQ(database.IndexOfColor(kWhite), -1) << "white is a stone's colour";
    // The two look-ups differ past the end: seats fall back to the first material, while settlers
    // get null and one log message.
    EXPECT_EQ(database.GetSeatColorMaterial(2), database.seatColorMaterials[0]);
    EXPECT_EQ(database.GetSettlerColorMaterial(2), nullptr);
    EXPECT_EQ(LogWatch::Take("Index 2 is out of bounds for settlerColorMaterial list."), 1);
    EXPECT_EQ(database.GetShapeDefinition("3").name, "Corner");
    // Shape ids are numbers in text form. Empty, non-numeric, negative and too large ids end in
    // the same exception.
    for (const char* id : {"", "three", "-1", "999"}) EXPECT_THROW(database.GetShapeDefinition(id), std::out_of_range);
}

TEST(Content, TheEditorsOldConfigsLoopAndItsStagesDoNot) {
    const testing::ExtraResources files;
    Database& database = Database::Instance();
    database.plumefallLevelConfigJsons.clear();
    for (int index = 0; index < 13; ++index) {
        // Each file contains its own index, so the number that a look-up returns tells which file
        // was read.
        files.Write(database.plumefallLevelConfigJsons.emplace_back(fmt::format("{}.json", index)),
                    std::to_string(index));
    }
    // The second name is listed but its file is not written, so that a missing file can be told
    // from an index past the end.
    database.stageDataJsons = {"7.json", "gone.json"};

    // Past the 13 files the last three repeat: 13 gives 10, 15 gives 12, and 16 starts again at
    // 10.
    for (const auto& [asked, given] : {std::pair{12, 12}, {13, 10}, {15, 12}, {16, 10}}) {
        EXPECT_EQ(database.GetPlumefallLevelConfig<int>(asked), given);
    }
    EXPECT_EQ(database.GetStageData<int>(0), 7);
    // The three indices fail for different reasons, negative, missing file and past the end, and
    // each has its own message below.
    for (const int index : {-1, 1, 2}) EXPECT_EQ(database.GetStageData<int>(index), std::nullopt);
    EXPECT_EQ(LogWatch::Take("Index -1 is invalid. It must be non-negative."), 1);
    EXPECT_EQ(LogWatch::Take("StageData TextAsset at index 1 is null."), 1);
    EXPECT_EQ(LogWatch::Take("Index 2 is out of bounds for stageDataJsons list (count: 2)."), 1);
}

TEST(LevelKeys, ComeFromTheNameTheSettingsAndTheEndOfTheVersion) {
    using namespace SecureKeyDerivator;
    platform::AppInfo& app = platform::AppInfo::Install();
    // The password takes just the end of the version, "2.34" from "1.2.34", while "2.0" goes in
    // whole. The salt does not depend on the version at all, as the second half of the test shows.
    app.version = "1.2.34";
    const std::string salt = "5qoD4gyzFO1tv8SWozMUId8fUqo918Sa8qQF6IfQVxA=";
    EXPECT_EQ(GenerateLevelSalt("Level_1"), salt);
    EXPECT_EQ(GenerateLevelPassword("Level_1"),
              "eff34b28e1e9cb9e25cac3ae0a22f1beae978915bcbbfcfaca60d0340af637b0-b$7Nv@2Ks!9dW#4p#482913577@2.34");

    app.version = "2.0";
    EXPECT_THAT(GenerateLevelPassword("Level_1").value(), testing::EndsWith("@2.0"));
    EXPECT_EQ(GenerateLevelSalt("Level_1"), salt);
    // Flipping a single bit of the settings has to change the salt. The shared instance is
    // altered, so the rest of this test runs with the changed byte.
    LevelKeySetting::Instance().bytePiece.at(0) ^= 1U;
    EXPECT_NE(GenerateLevelSalt("Level_1"), salt);

    // An empty name yields neither a password nor a salt, and the two calls log one message each.
    EXPECT_FALSE(GenerateLevelPassword("") || GenerateLevelSalt(""));
    EXPECT_EQ(LogWatch::Take("Level name cannot be empty"), 2);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
