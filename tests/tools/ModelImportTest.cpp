/*
 * Checks how a model made of named bricks becomes a stage record with slots, connections, colours
 * and overall dimensions. One full sample goes through the command-line program and is compared
 * field by field, while small models assembled from JSON text isolate single rules such as
 * rounding and the order of neighbours. The error cases go through the program again, since they
 * concern its exit code and messages.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Process.h"
#include "tests/support/ProjectFolder.h"
#include "tools/art/import/ModelFile.h"

namespace Quarrow::Quarrow_Art::Scripts {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::string SampleFile() {
    return testing::ProjectFolder() / "tools/art/samples/Gatehouse.json";
}

// Doubled braces are literal ones in the format string. The wrapper supplies the single material
// "m" that the bricks made below refer to.
StageData Import(std::string_view children) {
    return AssembleModel(fmt::format(R"({{"materials":{{"m":{{}}}},"children":[{}]}})", children)).ImportModel();
}

std::string Brick(float x, float y, float z) {
    return fmt::format(R"({{"name":"BrickType","material":"m","position":{{"x":{},"y":{},"z":{}}}}})", x, y, z);
}

TEST(ModelImport, TheProgramPrintsTheSamplesRecord) {
    testing::Process program({testing::Process::Built("quarrow-tools"), "import-model", SampleFile()});
    ASSERT_EQ(program.ExitCode(), 0) << program.Errors();
    const auto stage = json::FromText<StageData>(program.Output());

    // Two pillars, a beam across them, and a porch roof that hangs on the beam. The pivot takes up id 2.
    using Ids = std::vector<int>;
    // The full rotation of a brick that has not been turned.
    const Vec3 unturned(0);
    EXPECT_THAT(
        stage.formationSlots,
        ElementsAre(FieldsAre(0, WholeVector{-1, 0, 0}, "BrickType_1x1", "0", 0, unturned, 2, Ids{3}, true, 0),
                    FieldsAre(1, WholeVector{1, 0, 0}, "BrickType_1x1", "0", 0, unturned, 2, Ids{3}, true, 0),
                    FieldsAre(3, WholeVector{0, 2, 0}, "BrickType_3x1", "1", 90, Vec3(0, 90, 0), 1, Ids{0, 1, 0, 1, 4},
                              false, 2),
                    FieldsAre(4, WholeVector{0, 2, -1}, "BrickType_1x1", "1", 0, unturned, 1, Ids{3}, false, 2)));
    // The id continues after the bricks', although this piece goes into a list of its own.
    EXPECT_THAT(stage.subFormationSlots, ElementsAre(FieldsAre(5, WholeVector{0, 3, 0}, "BrickSubType_Flag", "2", 315,
                                                               Vec3(0, 315, 0), 1, Ids{}, true, 3)));
    ASSERT_EQ(stage.serializedBrickColors.size(), 3U);
    EXPECT_THAT(stage.serializedBrickColors[1], FieldsAre("1", Color::Rgb(0xEE3B4B), Color::Rgb(0x8F1A2E)));
    const ModelConfig& config = stage.modelConfig;
    // The flag counts in neither figure. The four bricks span x from -1 to 1, y from 0 to 2 and z
    // from -1 to 0, which gives 2, 2 and 1; with the flag at y 3 the height would be 3.
    EXPECT_EQ(std::tie(config.modelName, config.modelBrickCount, config.modelDimensions),
              std::tuple("Gatehouse", 4, WholeVector{2, 2, 1}));
    EXPECT_THAT(config.silhouetteMeshData, FieldsAre(testing::SizeIs(4), ElementsAre(0, 1, 2, 0, 2, 3)));
}

TEST(ModelImport, ASecondImportFindsTheRenamedBricksAgain) {
    ModelImporter& importer = AssembleModel(files::Read(SampleFile()).value());
    const std::string first = json::ToText(importer.ImportModel());
    // Importing renames a brick to its id, so its type can no longer be read from the object's
    // name. The second import must get the same record all the same.
    EXPECT_EQ(importer.Object().Child(3).Name(), "3");

    EXPECT_EQ(json::ToText(importer.ImportModel()), first);
}

// Ordinary rounding would give 2, 1 and -3. Here 0.5 becomes 0, which puts the brick on the
// ground, where it can be placed at any time.
TEST(ModelImport, HalvesRoundToEven) {
    const BrickFormationSlot slot = Import(Brick(1.5f, 0.5f, -2.5f)).formationSlots.at(0);
    EXPECT_EQ(slot.position, (WholeVector{2, 0, -2}));
    EXPECT_TRUE(slot.canAlwayPlace);
}

TEST(ModelImport, ABrickInTheAirLooksForwardBackLeftRightAndUp) {
    // The neighbours are listed in the reverse of the expected order: up has id 1, right 2, left
    // 3, back 4 and forward 5. Connections sorted by id would therefore fail.
    const std::array bricks{Brick(0, 1, 0),  Brick(0, 2, 0),  Brick(1, 1, 0),
                            Brick(-1, 1, 0), Brick(0, 1, -1), Brick(0, 1, 1)};
    const StageData stage = Import(fmt::format("{}", fmt::join(bricks, ",")));
    EXPECT_THAT(stage.formationSlots.at(0).connections, ElementsAre(5, 4, 3, 2, 1));
}

TEST(ModelImport, TheProgramSaysWhatIsWrongWithABadFile) {
    const testing::TempFolder folder;
    // Each text gets past the checks that the earlier ones fail. The last has a triangle whose
    // corners refer to vertices that do not exist.
    for (const auto& [text, fault] : {
             std::pair{"{", "invalid JSON"},
             {"{}", "The model has no children"},
             {R"({"children":[{"name":"BrickType_A"}]})", "BrickType_A has no material"},
             {R"({"children":[{"name":"A","material":"gold"}]})", "A names an unknown material"},
             {R"({"children":[{"name":"A","position":{"x":1e30}}]})", "A is out of reach"},
             {R"({"children":[{}],"silhouette":{"triangles":[0,1,2]}})", "broken triangle"},
         }) {
        folder.Write("bad.json", text);
        testing::Process program(
            {testing::Process::Built("quarrow-tools"), "import-model", folder.Path() / "bad.json"});
        EXPECT_EQ(program.ExitCode(), 1) << text;
        EXPECT_THAT(program.Errors(), testing::AllOf(testing::HasSubstr("bad.json: "), testing::HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace Quarrow::Quarrow_Art::Scripts
