/*
 * Works the level editor the way a designer does, by tapping controls, typing in fields, pressing
 * keys and dragging seats, then reads the outcome from the live board, the saved JSON file, the
 * shown messages or the log. Most tests share a fixture that starts the game in a temporary
 * folder, opens the editor and waits for an empty board. Its small helpers build on each other, so
 * a seat or settler is added by the same taps each time. Board coordinates go up in twos: 6 by 6
 * cells make a grid size of 12 by 12. The two tests at the end need no running game and call a
 * parser and the tools program instead.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/image/ImageFiles.h"
#include "engine/scene/Scenes.h"
#include "game/data/Database.h"
#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/session/IEditMode.h"
#include "platform/desktop/SqlitePrefs.h"
#include "tests/driver/BoardView.h"
#include "tests/support/LevelScenario.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"
#include "tests/support/Process.h"
#include "tests/support/ProjectFolder.h"
#include "tests/support/Studio.h"
#include "tools/editor/LevelEditorUI.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {
namespace {

using namespace testing;
using BoardView::Board;
using engine::Ref;
namespace fs = std::filesystem;

// The numbers matter, because they become part of the control names: kBlue taps SelectColor3.
enum Colour { kRed = 1, kYellow, kBlue, kOrange, kPurple, kPink, kGreen, kSky, kLime };
// The value serves both as the suffix of the SpawnBrick control and as an index into the
// database's seat definitions.
enum Shape { kSingle = 0, kBar2 = 1 };

// The path is relative, so it resolves inside the temporary folder that the fixture makes current,
// not in the project.
constexpr const char* kSavedFile = "Assets/Quarrow/Resources/Levels/Level_1.json";

/// The editor, entered as a designer does, with an empty board of 6 by 6 cells as the first level file. It works in a
/// folder of its own.
class Editor : public Test {
protected:
    // Declared before the game so that it is destroyed after it. The folder outlives everything
    // that the game may still hold open in it.
    TempFolder work;
    // Optional so that a test can end the editor's game and start another in its place with
    // emplace.
    std::optional<LevelScenario> game{LevelData{.durationInSeconds = 120}};

    // All of this has to be in place before SetUp starts the game: the services' answers, the
    // player's progress and the preference that turns the level tool on.
    Editor() {
        fs::current_path(work.Path());
        game->options.game.dev = true;
        game->SetServices(R"({"remoteConfig": {"outcome": "fail"}})");  // so no season starts over the home screen
        game->SeedPlayer(R"({"currentLevel": 16, "boosterUnlocked": [true, true, true]})");
        platform::desktop::SqlitePrefs(game->Folder().Path() / "prefs.db").SetInt("LevelToolEnabled", 1);
    }
    // The process leaves the temporary folder here, before the members are destroyed and the
    // folder goes with them.
    ~Editor() override { fs::current_path(_startFolder); }

    // Every test begins with a finished board, since later helpers read the board's seats at once
    // and do not wait for them.
    void SetUp() override {
        game->Start();
        Tap("EnterLevelEditor");
        Type("levelInput", "0");
        Tap("Load1");
        WaitForBoard();
    }

    // The result is dereferenced without a check, so this may be called only while the editor's
    // scene is open.
    static LevelEditorManager& Manager() { return *Scenes::FindComponent<LevelEditorManager>(); }
    // Hardness and duration are fixed here and say nothing about the level's own settings. An
    // emptied board has no state to give, and value() then throws, which fails the test.
    static LevelData OnBoard() { return Board().GetCurrentBoardStateAsLevelData(Hardness::Normal, 120).value(); }
    // The file is read again on each call, so the result shows what the latest save really wrote.
    static LevelData Saved() { return json::FromText<LevelData>(files::Read(kSavedFile).value()); }

    void WaitForBoard() {
        game->WaitUntil("the board", [] { return Board().IsBoardReady(); });
    }

    void Tap(std::string_view control, int times = 1) {
        for (int i = 0; i < times; ++i) game->Tap(control);
    }

    // Replaces the field's text and confirms it with Return.
    void Type(std::string_view field, std::string_view text) {
        Tap(field);
        // Sixteen presses bound the old text that can be cleared. A longer one would leave a
        // remainder in front of the new text.
        for (int i = 0; i < 16; ++i) game->PressKey("Backspace");
        (*game)->Type(text);
        game->PressKey("Return");
    }

    void Press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) game->PressKey(key);
    }

    // The finger moves without pressing, so the keys act with nothing held, unlike those in Carry.
    void PressOver(Vec2 cell, std::initializer_list<const char*> keys) {
        game->finger.Move(cell);
        Press(keys);
    }

    /// Carries a seat to `to` and presses the keys while it is still held.
    void Carry(Vec2 from, Vec2 to, std::initializer_list<const char*> keys = {}) {
        game->finger.Press(from);
        game->finger.Move(to);
        game->finger.Wait(0.6);
        Press(keys);
        game->finger.Release();
        game->finger.Wait(0.3);
    }

    // The new seat is taken to be the last in the board's list, wherever it appeared, and is
    // carried from there to its cell. The keys are pressed during that carry, so they apply to
    // this seat.
    void AddSeat(Colour colour, Vec2 cell, std::initializer_list<const char*> keys = {}, Shape shape = kSingle) {
        Tap(fmt::format("SelectColor{}", +colour));
        Tap(fmt::format("SpawnBrick{}", +shape));
        Carry(BoardView::PositionOf(*Board().Seats().back()), cell, keys);
    }

    /// Switches a mode to adding, taps the cell and switches the mode off again.
    void Add(std::string_view modeButton, Vec2 cell) {
        Tap(modeButton);
        game->finger.Tap(cell);
        // One tap led from off to adding, and two more lead back to off, so the button steps
        // through three states. A single tap here would leave the mode on and change what the next
        // tap on the board does.
        Tap(modeButton, 2);
    }

    // The colour is chosen first because the tap on the cell places a settler of the current
    // colour. The cell may also be that of an elevator.
    void AddSettler(Colour colour, Vec2 cell) {
        Tap(fmt::format("SelectColor{}", +colour));
        Add("settlerEditModeButton", cell);
    }

    void Resize(std::string_view size) {
        Type("gridSizeInput", size);
        Tap("SetGridSize");
    }

    // Works on a dialog that is already open. The short wait lets the outcome appear before the
    // caller looks for it.
    void PickFile(std::string_view name, std::string_view button) {
        Type("FileDialog/Name", name);
        Tap(fmt::format("FileDialog/{}", button));
        game->finger.Wait(0.1);
    }

private:
    // This initialiser runs before the constructor's body, so it still sees the folder in which
    // the test program was started.
    fs::path _startFolder = fs::current_path();
};

// Goes the whole way round: the level is built by hand, saved, read back from the file and then
// played to a win in a fresh game. A piece that is saved wrongly can therefore fail either the
// checks on the record or the play.
TEST_F(Editor, BuildsALevelWithEveryKindOfPieceThatTheGameThenWins) {
    Resize("12x16");
    Add("obstacleEditModeButton", {10, 14});
    AddSeat(kRed, {0, 0}, {"1"});
    AddSettler(kRed, {4, 0});
    AddSeat(kYellow, {2, 2});
    AddSeat(kBlue, {0, 2}, {"F", "S"});
    AddSettler(kBlue, {4, 2});
    AddSettler(kYellow, {8, 2});
    AddSeat(kOrange, {0, 4}, {"4"});
    Tap("AddBombMechanic");
    AddSettler(kOrange, {4, 4});
    AddSeat(kPink, {2, 8});
    AddSeat(kPurple, {0, 8}, {"C"});
    AddSettler(kPink, {4, 8});
    AddSettler(kPurple, {8, 8});
    AddSeat(kGreen, {0, 6}, {"Home"});
    Add("elevatorEditModeButton", {10, 6});
    // The settlers enter one at a time, each followed by E before the next is put on the same
    // cell.
    for (int i = 0; i < 2; ++i) {
        AddSettler(kGreen, {10, 6});
        Press({"E"});
    }
    PressOver({10, 6}, {"R", "R", "R"});
    AddSeat(kSky, {0, 10});
    PressOver({0, 10}, {"B", "R", "R", "R"});
    Add("elevatorEditModeButton", {6, 10});
    AddSettler(kSky, {6, 10});
    PressOver({6, 10}, {"E", "R", "R", "R", "R"});
    AddSeat(kRed, {0, 14}, {"R", "6"}, kBar2);
    AddSeat(kLime, {4, 12}, {"5"});
    AddSettler(kLime, {8, 12});
    Type("hardnessInput", "1");
    Tap("Save");
    game->finger.Wait(2);
    KeepShot((*game)->Picture(), "level-editor");

    const LevelData level = Saved();
    // A set counts a kind once even when several seats have it, so a size of 8 means eight
    // different mechanics reached the file.
    std::set<std::string> mechanics;
    for (const SeatData& seat : level.seats) {
        for (const SeatMechanicData& mechanic : seat.seatMechanicDatas) mechanics.insert(mechanic.type);
    }
    EXPECT_THAT(mechanics, SizeIs(8));
    EXPECT_EQ(level.hardness, Hardness::Hard);
    EXPECT_THAT(level.groundData.obstaclePositions, ElementsAre(Vec2i(10, 14)));
    EXPECT_EQ(level.elevators.at(1).elevatorType, ElevatorType::Tube);

    // The editor's game is destroyed before the new one is built from the saved level. Pointers
    // into the old board are dead from here on.
    game.emplace(level);
    game->StartLevel();
    // Seats are found by their saved position, as the test does not know the ids that the editor
    // gave them. A failed ASSERT leaves only this lambda, so the drags after it still run.
    const auto drag = [&](Vec2i from, Vec2i to, double hold = 0) {
        const auto seat = std::ranges::find(level.seats, from, &SeatData::position);
        ASSERT_NE(seat, level.seats.end()) << PrintToString(from);
        game->finger.Drag(seat->uniqueID, {to}, hold);
    };
    drag({0, 0}, {4, 0});
    drag({0, 2}, {8, 2});
    drag({0, 4}, {4, 4});
    drag({0, 8}, {8, 8});
    // This seat stops beside the elevator at (10, 6) and is held for 3 seconds while two settlers
    // come out. The next one stops beside the elevator at (6, 10), which holds one settler, and
    // needs only 2.
    drag({0, 6}, {8, 6}, 3);
    drag({0, 10}, {4, 10}, 2);
    drag({4, 12}, {8, 12});
    // The collect button stands for the win: the wait fails if it does not turn up.
    game->WaitForControl("collectBtn");
}

/// What must survive a save, and two flips: the cells that each seat covers, and the other pieces' records.
std::string Layout(const LevelData& level) {
    std::string layout =
        json::ToText(level.groundData) + json::ToText(level.settlers) + json::ToText(level.woodBoxDatas);
    for (const SeatData& seat : level.seats) {
        // Comparing covered cells, in a sorted set, ignores how a seat is described. A seat whose
        // shape or rotation has changed still counts as equal if it covers the same cells.
        std::set<std::pair<int, int>> cells;
        for (const Vec2i& cell : Database::Instance().GetShapeDefinition(seat.shapeID).cells) {
            // Shape cells count in ones and board positions in twos, hence the doubling: for a
            // seat at (8, 8) with rotation 0, shape cell (1, 0) covers (10, 8). Rounding removes
            // the small errors that the turn leaves in the floats.
            const Vec3 offset = FromYaw(static_cast<float>(seat.rotation)) * Vec3(cell.x, 0, cell.y) * 2.0f;
            cells.emplace(seat.position.x + RoundToInt(offset.x), seat.position.y + RoundToInt(offset.z));
        }
        layout += PrintToString(cells) + fmt::format("{} {}", seat.colorID, seat.overrideSettlerCount) +
                  json::ToText(seat.seatMechanicDatas);
    }
    // Taken by value, because the rotation is changed for the comparison and the level must stay
    // as it is.
    for (ElevatorData elevator : level.elevators) {
        // Brings equal directions to one number, so that -90 and 270 both become 270.
        elevator.rotationY = glm::mod(elevator.rotationY, 360.0f);
        layout += json::ToText(elevator);
    }
    return layout;
}

// A flip is its own inverse, so after two of them every level must match its shipped record again.
// The save is checked first, which tells a fault in saving from one in flipping.
TEST_F(Editor, KeepsEveryShippedLevelThroughASaveAndTwoFlips) {
    // Waits only until the pieces stand, which comes before the board is ready and keeps the run
    // over all levels short.
    const auto waitForPieces = [&] { game->WaitUntil("the pieces", [] { return !Board().IsSpawnPending(); }); };
    const fs::path folder = ProjectFolder() / "Assets/Quarrow/Resources/Levels/Level_base";
    for (int index = 0; index < std::ssize(Database::Instance().Levels()); ++index) {
        // File names count from one and the catalogue from zero, so index 4 is Level_5.json.
        const fs::path file = folder / fmt::format("Level_{}.json", index + 1);
        const auto shipped = json::FromText<LevelData>(files::Read(file).value());
        // The empty board stands in the catalogue's first place.
        ASSERT_TRUE(index == 0 ? Manager().LoadLevelFromFile(file) : Manager().LoadLevelNew(index));
        waitForPieces();
        // Each round overwrites the same file in the temporary folder. The shipped files are read
        // from the project folder and stay untouched.
        Manager().SaveLevel(0, shipped.durationInSeconds, shipped.hardness);
        ASSERT_EQ(Layout(Saved()), Layout(shipped)) << "level index " << index;

        for (int flip = 0; flip < 2; ++flip) {
            // The two flip keys take turns by level, index 2 using F7 twice and index 3 using F8
            // twice. The same key must be used for both flips, or the board would end up turned
            // half round.
            Press({index % 2 == 0 ? "F7" : "F8"});
            waitForPieces();
        }
        ASSERT_EQ(Layout(OnBoard()), Layout(shipped)) << "level index " << index;
    }
}

TEST_F(Editor, MirrorsEveryShapeAtEveryRotation) {
    const Database& database = Database::Instance();
    for (const auto direction : {BoardFlip::Direction::LeftToRight, BoardFlip::Direction::TopToBottom}) {
        const BoardFlip flip(direction, {20, 24});
        for (int shape = 0; shape < std::ssize(database.seatDefinitions); ++shape) {
            // 450 and -90 lie outside a single turn on purpose: converted old levels do contain a
            // rotation of 450.
            for (const int rotation : {0, 90, 180, 270, 450, -90}) {
                std::vector<SeatData> seats{{std::to_string(shape), {8, 8}, rotation}};
                // Reads the seat through a reference, so the same lambda gives the cells before
                // the flip and, called again, those after it.
                const auto cellsOf = [&] {
                    GroundData cells;
                    for (const Vec2i& cell : database.GetShapeDefinition(seats[0].shapeID).cells) {
                        const Vec3 offset = FromYaw(static_cast<float>(seats[0].rotation)) * Vec3(cell.x, 0, cell.y);
                        cells.obstaclePositions.push_back(seats[0].position +
                                                          2 * Vec2i(RoundToInt(offset.x), RoundToInt(offset.z)));
                    }
                    return cells;
                };
                // The expectation comes from mirroring each covered cell as if it were an
                // obstacle. That needs no knowledge of shapes or rotations, so it is an
                // independent check on the seat flip, which may change both.
                GroundData expected = cellsOf();
                flip.FlipObstaclePositions(expected);
                flip.FlipSeatPositions(seats);
                EXPECT_THAT(cellsOf().obstaclePositions, UnorderedElementsAreArray(expected.obstaclePositions))
                    << "shape " << shape << " at " << rotation;
            }
        }
    }
}

// The flips take the size from the current board, so the resize must come first. On 12 by 16, x
// becomes 12 - 2 - x and y becomes 16 - 2 - y, which takes the settler from (0, 4) to (10, 4) and
// then to (10, 10).
TEST_F(Editor, MirrorsSettlersAndElevatorsSoThatTheyStillFaceTheSameCell) {
    Resize("12x16");
    std::vector<SettlerData> settlers{{{0, 4}}};
    std::vector<ElevatorData> elevators{{.position = {0, 4}, .rotationY = 90}, {.position = {4, 0}, .rotationY = 0}};

    Manager().FlipSettlerPositionsHorizontal(settlers);
    Manager().FlipElevatorPositionsHorizontal(elevators);
    EXPECT_EQ(settlers[0].gridPos, Vec2i(10, 4));
    // The yaw changes sign here and is taken from 180 below, so 90 becomes -90 and then 270. Both
    // cell fields of an elevator must follow, although the input sets only its position.
    EXPECT_THAT(elevators, ElementsAre(ElevatorData{{10, 4}, {10, 4}, -90}, ElevatorData{{6, 0}, {6, 0}, 0}));

    Manager().FlipSettlerPositionsVertical(settlers);
    Manager().FlipElevatorPositionsVertical(elevators);
    EXPECT_EQ(settlers[0].gridPos, Vec2i(10, 10));
    EXPECT_THAT(elevators, ElementsAre(ElevatorData{{10, 10}, {10, 10}, 270}, ElevatorData{{6, 14}, {6, 14}, 180}));
}

TEST_F(Editor, NeverSavesOrFlipsAnEmptiedBoard) {
    AddSeat(kRed, {0, 0});
    Tap("Save");

    // Calling the manager directly lets no frame pass between these three calls. The first flip
    // has cleared the board and its pieces are not back yet, so the save and the second flip both
    // meet an empty board.
    Manager().FlipBoardLeftToRight();
    Manager().SaveLevel(0, 120, Hardness::Normal);
    Manager().FlipBoardLeftToRight();
    WaitForBoard();
    // The seat went from x 0 to 10, so exactly one flip took effect.
    EXPECT_THAT(OnBoard().seats, ElementsAre(testing::Field(&SeatData::position, Vec2i(10, 0))));
    Tap("Unload");
    Tap("Save");

    // The file still holds the seat from the first save. The three messages below belong to
    // SaveLevel, the second flip and the save after unloading.
    EXPECT_THAT(Saved().seats, SizeIs(1));
    EXPECT_EQ(LogWatch::Take("No level data available to export from"), 3);
    EXPECT_EQ(LogWatch::Take("Failed to get current board state"), 1);
}

TEST_F(Editor, KeepsAPairWholeThroughRefusalsTurnsSwapsAndFlips) {
    AddSeat(kSky, {10, 10}, {}, kBar2);
    AddSeat(kRed, {4, 6}, {}, kBar2);
    AddSeat(kYellow, {8, 0});
    AddSeat(kBlue, {4, 4}, {"F", "Home", "C"});
    Carry({10, 10}, {8, 10}, {"Delete"});  // from here on, the ids are not the positions in the list
    AddSeat(kGreen, {0, 0});

    const std::string before = Layout(OnBoard());
    // Start and end are the same cell: the seat is only picked up, so that the keys reach it, and
    // put back. Both mechanics are there already, so each key is refused with a message and the
    // layout must not change.
    Carry({4, 4}, {4, 4}, {"C", "F"});
    EXPECT_EQ(LogWatch::Take("Mechanic already exists in the seat."), 2);
    EXPECT_EQ(Layout(OnBoard()), before);

    Carry({4, 4}, {4, 4}, {"R", "S"});
    Press({"F8"});
    WaitForBoard();

    // Ids count from 0 in the order of adding, so the blue seat has 3. In the list it has moved up
    // to index 2 since the first seat was deleted.
    const Ref<Seat> parent = Board().GetSeatByUniqueID(3);
    ASSERT_TRUE(parent && parent->ConnectedSeat());
    EXPECT_EQ(parent->seatData.colorID, kYellow);
    EXPECT_EQ(parent->ColorIndex(), kBlue);
    EXPECT_EQ(parent->SettlerCount(), 2);
    std::vector<Vec2> childCells;
    for (const Ref<SceneObject> cell : parent->ConnectedSeat()->seatSubBlocks) {
        childCells.push_back(Board().GridPoint(cell->Position()));
    }
    // The order of the child's blocks does not matter, and their positions are floats, so they are
    // compared loosely.
    EXPECT_THAT(childCells, UnorderedElementsAre(IsNear(Vec2(6, 6)), IsNear(Vec2(6, 8))));
}

TEST_F(Editor, LeavesNoHalfPairAndNoIdTwiceWhileTheBoardIsStillAppearing) {
    AddSeat(kRed, {0, 0});
    AddSeat(kBlue, {2, 0}, {"C"});

    Manager().FlipBoardLeftToRight();
    // Two seats are expected below, not three, so a seat spawned while the flipped board is still
    // appearing must be turned away.
    Manager().SpawnSeat(Database::Instance().seatDefinitions.at(kSingle), kGreen);
    game->WaitUntil("the pieces", [] { return !Board().IsSpawnPending(); });
    // Makes sure that the test hits the short time between the last piece's arrival and the board
    // being ready. Without it the deletion could come too late to prove anything.
    ASSERT_FALSE(Board().IsBoardReady());
    ASSERT_THAT(Board().Seats(), SizeIs(2));
    // Only one seat of the pair is deleted, yet the board must end up empty: its partner has to go
    // with it.
    Manager().Delete(Board().Seats().front());

    WaitForBoard();
    EXPECT_THAT(OnBoard().seats, IsEmpty());
}

// The seat has the settler's colour and stands next to the elevator, so free movement, which is on
// at first, is the only thing that keeps the settler in the queue.
TEST_F(Editor, AnElevatorFeedsNoSeatUntilFreeMoveIsOff) {
    Add("elevatorEditModeButton", {4, 4});
    AddSettler(kRed, {4, 4});
    Press({"E"});
    AddSeat(kRed, {4, 6}, {}, kBar2);
    game->finger.Wait(2);
    EXPECT_THAT(OnBoard().elevators.at(0).settlerDataList, SizeIs(1));

    Tap("ToggleBrickFreeMove");
    game->finger.Wait(2);
    EXPECT_THAT(OnBoard().elevators.at(0).settlerDataList, IsEmpty());
}

TEST_F(Editor, SavesAndLoadsThroughTheFileDialogAndAdmitsAFailedWrite) {
    AddSeat(kRed, {0, 0});
    Tap("SaveToFile");
    game->WaitForControl("FileDialog/Save");
    KeepShot((*game)->Picture(), "file-dialog");
    Tap("FileDialog/Save");
    // Made canonical because the temporary path may run through a symbolic link, while the message
    // shows the resolved path.
    const fs::path file = fs::canonical(work.Path()) / "Level_0.json";
    game->WaitForText("Level data saved to: " + file.string());
    const std::optional<std::string> text = files::Read(file);
    // Long enough for the message to disappear. Otherwise the later check that it is not shown
    // would find the old one.
    game->finger.Wait(3);

    AddSeat(kBlue, {4, 4});
    // A folder with the name of the temporary file blocks the write, which goes there first. The
    // save fails before it touches the old file, whose text must be unchanged.
    fs::create_directory(file.string() + ".tmp");
    Tap("SaveToFile");
    Tap("FileDialog/Save");
    game->finger.Wait(0.5);
    EXPECT_EQ(LogWatch::Take("Failed to export level data: "), 1);
    EXPECT_FALSE(game->Shows("Level data saved to: " + file.string()));
    EXPECT_EQ(files::Read(file), text);

    Tap("LoadFromFile");
    Tap("FileDialog/Level_0.json");
    Tap("FileDialog/Load");
    game->WaitForText("Level loaded from file: " + file.string());
    WaitForBoard();
    // One seat and not two: the blue one was never written, so loading drops it.
    EXPECT_THAT(OnBoard().seats, SizeIs(1));
    EXPECT_TRUE(Manager().CurrentLevelData()->hasConfiguredUniqueIDs);
}

TEST_F(Editor, KeepsTheUnsavedBoardWhenALoadOrAFlipFails) {
    AddSeat(kRed, {0, 0});
    const Ref<Seat> seat = Board().Seats().front();
    // Asks the seat object from before the load whether it still has a board. A board rebuilt with
    // the same content would not pass.
    const auto expectBoardKept = [&] { EXPECT_TRUE(Board().IsBoardReady() && seat->Board()); };

    // From text that is no level at all to well-formed levels with an unknown shape or a negative
    // size. The later ones can be refused only by checking the values.
    for (const char* bad :
         {"", "null", "{", R"({"seats": [{"shapeID": "99"}]})", R"({"groundData": {"gridSize": {"x": -2, "y": 7}}})"}) {
        files::Write("bad.json", bad);
        Tap("LoadFromFile");
        PickFile("bad.json", "Load");
        EXPECT_TRUE(game->Shows("Failed to load level data from file.")) << bad;
        expectBoardKept();
        // Lets the message vanish, so that the next round cannot pass on this one's.
        game->finger.Wait(3);
    }
    Tap("LoadFromFile");
    Tap("FileDialog/Cancel");
    Type("levelInput", "-5");
    for (const char* load : {"Load0", "Load1", "Load2"}) Tap(load);
    expectBoardKept();

    // An unknown shape planted in the live seat makes the flip fail after it has begun, which
    // forces the editor to restore the board.
    seat->seatData.shapeID = "99";
    Press({"F7"});
    game->WaitForText("Board flip failed! Restored original state.");
    expectBoardKept();
    EXPECT_EQ(LogWatch::Take("Failed to load StageData at index -5"), 1);
    EXPECT_EQ(LogWatch::Take("Error during board flip: "), 1);
    for (const char* expected : {"The level cannot be loaded", "-5"}) LogWatch::Allow(expected);
}

TEST_F(Editor, LoadsOldConfigsAndStagesWithTheEditModesOff) {
    for (const auto& [load, label] : {std::pair{"Load0", "Level 1"}, {"Load2", "Stage 1"}}) {
        // Two taps leave the mode in its second state, so the label below can read None only if
        // loading resets it.
        Tap("settlerEditModeButton", 2);
        Tap(load);
        WaitForBoard();
        EXPECT_EQ(game->TextOf("levelText"), label);
        EXPECT_TRUE(game->Shows("Hole Edit Mode: None"));

        const std::vector<SettlerData> settlers = OnBoard().settlers;
        // Guards the call to front() below, which an empty list would make undefined.
        ASSERT_THAT(settlers, Not(IsEmpty()));
        // The obstacle mode is now in the state after adding. A tap on a settler's cell in that
        // state must leave the settlers alone.
        Tap("obstacleEditModeButton", 2);
        game->finger.Tap(settlers.front().gridPos);
        EXPECT_EQ(OnBoard().settlers, settlers);
    }
}

TEST_F(Editor, HasNoControlUnderTheDebugOptionsButton) {
    Press({"Space"});
    Tap("DebugOptionsPanel/Close");
    // The same button can be tapped after U, so this result cannot come merely from its absence.
    EXPECT_FALSE(game->CanTap("quickOpenButton"));

    Press({"U"});
    EXPECT_TRUE(game->CanTap("quickOpenButton"));
}

TEST_F(Editor, ResizesOnlyToSoundSizesAndKeepsThePiecesOnCells) {
    AddSeat(kRed, {4, 4});
    AddSettler(kRed, {6, 6});
    // On a board 12 wide the last column starts at x 10, so this tap falls outside and adds
    // nothing.
    Add("obstacleEditModeButton", {12, 4});
    EXPECT_THAT(OnBoard().groundData.obstaclePositions, IsEmpty());

    // Wrong letter case, a missing part, no number, zero, negative, odd and too large. Odd sizes
    // are refused because a cell is two units wide.
    for (const char* bad : {"10X8", "10", "ax8", "0x8", "-2x8", "9x8", "66x8"}) {
        Resize(bad);
        EXPECT_EQ(Board().GridSize(), Vec2i(12, 12)) << bad;
    }
    Resize(" 10x+16");
    EXPECT_EQ(Board().GridSize(), Vec2i(10, 16));
    // Pieces keep their place relative to the board's middle. From 12 by 12 to 10 by 16 the middle
    // moves by (-1, 2), so (4, 4) becomes (3, 6), and x then drops to 2 to stay on a cell.
    EXPECT_THAT(BoardView::PositionOf(*Board().Seats().front()), IsNear(Vec2(2, 6)));
    EXPECT_THAT(BoardView::PositionOf(*Board().Settlers().front()), IsNear(Vec2(4, 8)));
}

TEST_F(Editor, TakesKeysOnlyInEditModeAndLeavesNothingBehind) {
    AddSettler(kRed, {6, 6});
    Tap("durationInput");
    // While the field has the focus, F5 must not start the clock. Return gives the focus back, and
    // the same key works below.
    Press({"F5", "Return"});
    EXPECT_EQ(game->Countdown(), "02:00");
    Press({"F5"});
    game->finger.Wait(1.5);
    // 120 seconds less 1.5 leaves 118.5, shown without the fraction.
    EXPECT_EQ(game->Countdown(), "01:58");

    Tap("ExitLevelEditor");
    Tap("cheatLevelPanel/Close");
    game->finger.Wait(2);
    Tap("playButton");
    game->finger.Wait(6);
    EXPECT_FALSE(IsLevelEditMode());
    // The settler placed in the editor must not turn up in the ordinary level that is played next.
    EXPECT_THAT(Board().Settlers(), IsEmpty());
    Press({"F5"});
    EXPECT_EQ(game->Countdown(), "02:00");
}

// The unit is required in either case, fractions are fine, and zero counts as no time at all.
TEST(BombConfig, IsAPositiveNumberOfSeconds) {
    for (const char* good : {"12s", "12S", "0.5s"}) EXPECT_TRUE(LevelEditorUI::ParseBombConfig(good)) << good;
    for (const char* bad : {"12", "0s", "-3s", "s", ""}) EXPECT_FALSE(LevelEditorUI::ParseBombConfig(bad)) << bad;
}

TEST(IconCapture, WritesOnePictureForEachShapeAndFailsOnABadFolder) {
    const TempFolder folder;
    const auto capture = [](const fs::path& into) {
        return Process({Process::Built("quarrow-tools"), "capture-icons", into, "--size", "64"}).ExitCode();
    };
    ASSERT_EQ(capture(folder.Path() / "icons"), 0);
    const Bitmap icon = LoadPng(folder.Path() / "icons/Bar4.png");
    EXPECT_EQ(icon.Size(), Vec2i(64));
    // The bar lies across the picture: a point near the left edge is opaque, while one near the
    // top shows the transparent background.
    EXPECT_EQ(icon.At(8, 32).a, 255);
    EXPECT_EQ(icon.At(32, 8).a, 0);

    // The target is an existing file, so no folder can be made there and the program must report
    // failure.
    EXPECT_NE(capture(folder.Path() / "icons/Bar4.png"), 0);
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts::LevelEditor
