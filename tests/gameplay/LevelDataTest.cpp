/*
 * Checks that level data survives a trip through JSON and that absent keys fall back to defaults.
 */
#include <gtest/gtest.h>

#include "game/gameplay/level/LevelData.h"

namespace Corvane::Quarrow::Scripts {
namespace {

TEST(LevelData, AFileIsWrittenBackAsItWasRead) {
    // The texts are compared character by character, so key order, number format and the lack of
    // spaces matter too. The empty settlers list must be written out, and the mechanic's own JSON
    // must keep its escaped quotes.
    const std::string text =
        R"({"groundData":{"gridSize":{"x":8,"y":10},"obstaclePositions":[{"x":0,"y":2}]},)"
        R"("seats":[{"shapeID":"3","position":{"x":2,"y":4},"rotation":-90,"colorID":-1,"uniqueID":7,)"
        R"("overrideSettlerCount":2,"seatMechanicDatas":[{"type":"A.B","mechanicSerialized":"{\"n\":1}"}]}],)"
        R"("settlers":[],"elevators":[{"position":{"x":6,"y":0},"gridPos":{"x":6,"y":0},"rotationY":90.5,)"
        R"("settlerDataList":[{"gridPos":{"x":0,"y":0},"colorIndex":4,"hasKey":true,"keyColorIndex":1,)"
        R"("bombTimer":30,"hasHammer":true}],"elevatorType":1}],)"
        R"("woodBoxDatas":[{"woodBoxId":2,"position":{"x":1.5,"y":0.5,"z":-2.5},"eulerAngle":{"x":0.5,"y":1.5,"z":2.5}}],)"
        R"("durationInSeconds":120,"hardness":2,"cameraDistanceMultiplier":1.25,"hasConfiguredUniqueIDs":true})";

    EXPECT_EQ(json::ToText(json::FromText<LevelData>(text)), text);
}

TEST(LevelData, MissingKeysKeepTheirDefaults) {
    // Both objects are present but empty, so the defaults of the nested types are tested as well
    // as those of the level.
    const auto level = json::FromText<LevelData>(R"({"groundData":{},"seats":[{}]})");

    EXPECT_EQ(level.groundData.gridSize, Vec2i(12, 12));
    EXPECT_EQ(level.cameraDistanceMultiplier, -1);
    EXPECT_TRUE(level.seats.at(0).seatMechanicDatas.empty());
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts
