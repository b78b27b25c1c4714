/*
 * Compares what the level preview builds with geometry worked out separately from the same level.
 * The in-process tests hand a level to a manager as JSON, run one frame so that it builds its
 * scene objects, and then measure the border pieces or mesh vertices. Others check the search for
 * corners and the colouring of a brick. The last group runs the preview as a separate program and
 * examines its picture, exit code and error text.
 */
#include <gmock/gmock.h>

#include "engine/image/ImageFiles.h"
#include "tests/support/Frames.h"
#include "tests/support/Process.h"
#include "tests/support/ProjectFolder.h"
#include "tools/art/preview/BrickManager.h"
#include "tools/art/preview/PreviewKit.h"

namespace PreviewStandaloneScripts {
namespace {

using testing::ElementsAre;
using Units = std::multiset<std::array<int, 4>>;

// The manager builds during the frame that is run here, so its objects can be inspected as soon as
// this returns. It stays in the scene until the caller destroys its object.
LevelManager& Build(const LevelData& level) {
    LevelManager& manager = AddLevelManager();
    manager.levelDataText = json::ToText(level);
    testing::RunFrames(1);
    return manager;
}

/// One unit of wall: where it starts and ends, from the board's middle, with the floor on its left.
void AddUnit(Units& units, Vec3 from, Vec3 to) {
    // Whole numbers make units from different sources comparable. The multiset keeps duplicates,
    // so a stretch of wall that is built twice is noticed.
    units.insert({RoundToInt(from.x), RoundToInt(from.z), RoundToInt(to.x), RoundToInt(to.z)});
}

// Cuts every border piece into units of length one, so that the result does not depend on how the
// builder divides a wall into pieces.
Units BuiltWall(const LevelManager& manager) {
    Units units;
    for (const SceneObject& piece : manager.Object().Find("Main Asset/Border")->Children()) {
        const Vec3 origin = piece.Position();
        if (piece.Name() == "OuterCorner") {
            // An outer corner runs in along its forward arm and out along its right arm. An inner
            // corner runs the other way, because the floor lies on its other side.
            AddUnit(units, origin + piece.Forward(), origin);
            AddUnit(units, origin, origin + piece.Right());
        } else if (piece.Name() == "InnerCorner") {
            AddUnit(units, origin + piece.Right(), origin);
            AddUnit(units, origin, origin + piece.Forward());
        } else {
            // A straight piece is as long as its x scale. The half unit absorbs float errors: a
            // scale of 4 gives steps at 0, 1, 2 and 3, and stops at 4 because that is not below
            // 3.5.
            for (Vec3 at = origin; glm::distance(at, origin) < piece.LocalScale().x - 0.5f; at += piece.Right()) {
                AddUnit(units, at, at + piece.Right());
            }
        }
    }
    return units;
}

/// Two units along every side of a free cell that has no free cell beyond it.
Units NeededWall(const std::vector<Vec3>& freeCells) {
    Units units;
    for (const Vec3& cell : freeCells) {
        for (const Vec3& out : {kRight, kForward, -kRight, -kForward}) {
            // Neighbouring cells are two units apart. Exact comparison works here because these
            // coordinates are small whole numbers.
            if (std::ranges::count(freeCells, cell + out * 2.0f) > 0) continue;
            // The outward direction turned a quarter to the left, which keeps the floor on the
            // wall's left. For the cell at (2, 0, 0) and its right side, the units run from z -1
            // to 0 and from 0 to 1 at x 3.
            const Vec3 along(-out.z, 0, out.x);
            AddUnit(units, cell + out - along, cell + out);
            AddUnit(units, cell + out, cell + out + along);
        }
    }
    return units;
}

TEST(LevelPreview, TheBorderEnclosesEveryBoardOfNineCellsExactlyOnce) {
    // Each of the 512 values is one pattern of blocked cells, with bit i standing for cell i. Both
    // extremes are included: a fully open board and one with no floor and so no wall.
    for (int blocked = 0; blocked < 1 << 9; ++blocked) {
        LevelData level{.gridWidth = 6, .gridHeight = 6};
        std::vector<Vec3> freeCells;
        for (int i = 0; i < 9; ++i) {
            const Vec2i cell(i % 3 * 2, i / 3 * 2);
            if (blocked >> i & 1) {
                level.obstacleCoordinates.push_back(cell);
            } else {
                // Moves the origin to the board's middle, so that cells at 0, 2 and 4 lie at -2, 0
                // and 2, as the built pieces do.
                freeCells.emplace_back(cell.x - 2, 0, cell.y - 2);
            }
        }
        const LevelManager& manager = Build(level);
        ASSERT_EQ(BuiltWall(manager), NeededWall(freeCells)) << json::ToText(level.obstacleCoordinates);
        // Each round must clear its board away, or hundreds of them would pile up in the scene.
        Destroy(manager.Object());
    }
}

// Starting at (-1, -1) in direction (1, 0), no other corner fits: one lies behind, one is three
// units ahead, which is no whole number of cells, and one is on another row. The search must still
// return.
TEST(LevelPreview, AWalkWithNoCornerAheadEnds) {
    const std::vector<Vec2i> corners{{-1, -1}, {-3, -1}, {2, -1}, {5, 1}};
    EXPECT_EQ(FindNextCorner(kOuterCorner, 0, {-1, -1}, corners), (Edge{{-1, -1}, -2, {1, 0}}));
}

// The order gives the bit numbers used below: forward is bit 0, right 1, back 2 and left 3.
const std::array kSides{kForward, kRight, -kForward, -kRight};

/// One bit for each side on which the piece reaches out of its cell.
int SidesReached(const SceneObject& piece) {
    int reached = 0;
    for (const auto& vertex : piece.GetComponent<render::MeshRenderer>()->Parts().front().mesh->Vertices()) {
        for (std::size_t i = 0; i < kSides.size(); ++i) {
            // A cell reaches one unit from its middle, so a vertex beyond 1 has left it. This
            // measures from the world's origin and thus works only for a piece on the board's
            // middle cell.
            if (glm::dot(piece.ToWorld(vertex.position), kSides[i]) > 1) reached |= 1 << i;
        }
    }
    return reached;
}

TEST(LevelPreview, ACellPieceReachesExactlyItsNeighbours) {
    // Runs through the 16 combinations of joined sides. With joined at 5, bits 0 and 2 are set, so
    // only the forward and back neighbours may be reached.
    for (int joined = 0; joined < 1 << kSides.size(); ++joined) {
        LevelData level{.gridWidth = 6,
                        .gridHeight = 6,
                        .obstacleAdsCoordinates = {{2, 2, 1}},
                        .holeCoordinates = {{{2, 2}, 0}},
                        .colorID = {{}, {}}};
        for (std::size_t i = 0; i < kSides.size(); ++i) {
            const Vec2i cell(2 + 2 * kSides[i].x, 2 + 2 * kSides[i].z);
            const bool isJoined = joined >> i & 1;
            // A neighbouring hole joins when it has the middle one's colour, 0. For the ad borders
            // below, the shared number is group 1.
            level.holeCoordinates.push_back({cell, isJoined ? 0 : 1});
            if (isJoined && i == 0) {
                level.obstacleCoordinates.push_back(cell);  // which an ad border joins too
            } else {
                level.obstacleAdsCoordinates.push_back({cell.x, cell.y, isJoined ? 1 : 0});
            }
        }
        const LevelManager& manager = Build(level);
        for (const char* list : {"Main Asset/Holes List", "Main Asset/Border Ads/Border Ads Group 1"}) {
            // The middle cell was listed first, so its piece is child 0 in both lists.
            EXPECT_EQ(SidesReached(manager.Object().Find(list)->Child(0)), joined) << list;
        }
    }
}

TEST(LevelPreview, NothingIsBuiltWithATemplateTooMany) {
    LevelManager& manager = AddLevelManager();
    manager.levelDataText = R"({"gridWidth":6,"gridHeight":4})";
    // The level itself is valid, so the surplus template is the only reason to build nothing.
    manager.moduleBorder.push_back(manager.moduleBorder.front());
    testing::RunFrames(1);

    EXPECT_FALSE(manager.levelData || manager.Object().Find("Main Asset"));
}

TEST(LevelPreview, ABrickWearsItsPaletteColourWhileItIsEnabled) {
    SceneObject& object = SceneObject::Create("Brick");
    auto& renderer = object.AddComponent<render::MeshRenderer>(BrickMesh(), PieceMaterial({}));
    auto& brick = object.AddComponent<BrickManager>();
    brick.levelGame = Build({.gridWidth = 2, .gridHeight = 2, .colorID = {{}, {kBlack, kClear}}});
    brick.moduleRenderer = {renderer};
    brick.brickMaterial = renderer.SharedMaterial();
    brick.brickHeight = 3;

    for (const int color : {1, 2}) {
        // The colour is applied on enabling, so the brick is switched off before the change. That
        // must also give it back its plain material.
        brick.SetEnabled(false);
        EXPECT_EQ(renderer.SharedMaterial(), brick.brickMaterial);
        brick.colorID = color;
        brick.SetEnabled(true);
        // The palette has entries 0 and 1. Colour 2 lies past its end and must fall back to white
        // with a height of 0, not read beyond the list.
        EXPECT_EQ(renderer.SharedMaterial()->MainColor(), color == 1 ? kBlack : kWhite);
        EXPECT_EQ(renderer.SharedMaterial()->GetInt("_BrickHeight"), color == 1 ? 3 : 0);
    }
}

class PreviewProgram : public testing::Test {
protected:
    std::pair<int, std::string> Preview(const std::string& level, std::vector<std::string> options = {}) const {
        // The fixed arguments go in front, so that extra options follow the two paths.
        options.insert(options.begin(), {testing::Process::Built("quarrow-tools"), "preview-level", level, picture});
        testing::Process program(options);
        const int exitCode = program.ExitCode();
        return {exitCode, program.Errors()};
    }

    /// Which of the colours fill at least a small patch of the picture.
    std::vector<bool> Shows(std::initializer_list<Pixel> colors) const {
        const Bitmap bitmap = LoadPng(picture);
        std::vector<bool> shown;
        // Only exact matches count, which leaves out blended edge pixels. The threshold keeps a
        // few chance hits from passing as a drawn area.
        for (const Pixel color : colors) shown.push_back(std::ranges::count(bitmap.Pixels(), color) > 500);
        return shown;
    }

    const testing::TempFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    const std::string picture = folder.Path() / "preview.png";
};

TEST_F(PreviewProgram, DrawsTheSampleWithGizmosOnRequest) {
    const std::string sample = testing::ProjectFolder() / "tools/art/samples/Courtyard.json";
    const Pixel floor{0xDC, 0xE3, 0xF7, 255};
    const Pixel bluePit{0x14, 0x28, 0x6E, 255};
    const Pixel outline{0x26, 0x2D, 0x5A, 255};
    const Pixel holeGizmo{255, 235, 4, 255};
    const Pixel obstacleGizmo{255, 0, 0, 255};

    // The error text must be empty as well: success with a warning does not pass.
    ASSERT_EQ(Preview(sample), std::pair(0, std::string()));
    EXPECT_THAT(Shows({floor, bluePit, outline, holeGizmo, obstacleGizmo}),
                ElementsAre(true, true, true, false, false));
    ASSERT_EQ(Preview(sample, {"--gizmos"}).first, 0);
    EXPECT_THAT(Shows({holeGizmo, obstacleGizmo}), ElementsAre(true, true));
}

TEST_F(PreviewProgram, SaysWhatIsWrongWithABadFileAndWritesNothing) {
    const std::string file = folder.Path() / "bad.json";
    // Nothing has been written yet, so this first case is the missing file.
    EXPECT_THAT(Preview(file), testing::Pair(1, testing::HasSubstr("bad.json: the file cannot be read")));
    // The faults go from a wrong type to values that parse but make no sense for the board, such
    // as an odd width or a position between cells.
    for (const auto& [text, fault] : {
             std::pair{R"({"gridWidth":"wide"})", "gridWidth: expected"},
             {R"({"gridWidth":5,"gridHeight":4})", "must be even"},
             {R"({"gridWidth":4,"gridHeight":4,"obstacleCoordinates":[{"x":1,"y":0}]})", "(1, 0) is not a cell"},
             {R"({"gridWidth":4,"gridHeight":4,"obstacleAdsCoordinates":[{"z":2000000000}]})", "is no ad group"},
         }) {
        folder.Write("bad.json", text);
        EXPECT_THAT(Preview(file), testing::Pair(1, testing::HasSubstr(fault)));
    }
    // Checked once after all the cases, as a picture left by any of them would still be there.
    EXPECT_FALSE(std::filesystem::exists(picture));
}

}  // namespace
}  // namespace PreviewStandaloneScripts
