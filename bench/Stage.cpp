/*
 * Drives the whole game for the benchmarks and supplies the levels they play. A Stage is used in a
 * fixed order: the constructor sets the options and the player's save, GoHome starts the game,
 * Play enters the level, and Stir then moves the finger by one frame per call. The free functions
 * read the shipped levels, pick the fullest and build a board four times its size.
 */
#include "bench/Stage.h"

#include <algorithm>
#include <numbers>

#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "tests/support/ProjectFolder.h"

namespace bench {
namespace {

using namespace engine;
using namespace Corvane::Quarrow::Scripts;

constexpr int kShippedLevelCount = 200;
// Frame 0 presses, frames 1 to 58 move and frame 59 releases. At 40 frames a circle, a seat is
// stirred round nearly one and a half times.
constexpr int kFramesPerSeat = 60;
constexpr int kFramesPerCircle = 40;
constexpr float kStirRadius = 4;
/// The same seats are stirred however many the board has.
constexpr int kStirredSeats = 8;

// An elevator weighs as much as three seats or settlers.
std::size_t PieceCount(const LevelData& level) {
    return level.seats.size() + level.settlers.size() + 3 * level.elevators.size();
}

void AddCopy(LevelData& board, const LevelData& level, Vec2i offset) {
    // Taken before the loop, which makes the board's list grow. With ten seats on the board, the
    // copy's seat 3 becomes 13. The IDs stay unique as long as a level numbers its seats from 0
    // without gaps.
    const auto firstID = static_cast<int>(board.seats.size());
    for (SeatData seat : level.seats) {
        seat.position += offset;
        seat.uniqueID += firstID;
        for (SeatMechanicData& record : seat.seatMechanicDatas) {
            const auto mechanic = SeatMechanic::FromRecord(record);
            // A combined seat names its partner by ID, so that ID has to shift by the same amount,
            // or the copy would be tied to a seat of the first one.
            if (auto* pair = dynamic_cast<CombinedSeatMechanic*>(mechanic.get())) pair->connectedSeatID += firstID;
            record = mechanic->ToRecord();
        }
        board.seats.push_back(seat);
    }
    for (const SettlerData& settler : level.settlers) board.settlers.emplace_back(settler).gridPos += offset;
    for (const ElevatorData& elevator : level.elevators) board.elevators.emplace_back(elevator).gridPos += offset;
    for (const Vec2i& hole : level.groundData.obstaclePositions) {
        board.groundData.obstaclePositions.push_back(hole + offset);
    }
}

}  // namespace

Stage::Stage(const LevelData& level, Drawing drawing) : LevelScenario(level) {
    options.render = drawing == Drawing::EveryFrame;
    SeedPlayer(R"({"currentLevel": 70, "dayAndSession": {"sessionCount": 5},
                   "boosterUnlocked": [true, true, true], "boosterOwned": [9, 9, 9]})");
}

void Stage::GoHome() {
    Start();
    WaitForControl("playButton");
}

void Stage::Play() {
    WaitForLevel();
    // The banner of a hard level has gone by then.
    finger.Wait(3);
}

// One counter gives both the seat's turn and the frame within it: call 125, counted from 0, is
// frame 5 of turn 2. After eight turns the first seat comes round again.
void Stage::Stir() {
    const int frame = _stirredFrames % kFramesPerSeat;
    const int turn = _stirredFrames++ / kFramesPerSeat;
    const PuzzleBoardProcessor& board = testing::BoardView::Board();
    // Without this the benchmark would go on timing a board on which nothing is played any more.
    if (!board.puzzlePlayer->IsPuzzleActive()) throw std::runtime_error("The level has ended under the benchmark.");

    if (frame == 0) {
        // A seat that has left the board gives null; the finger then presses where the last one
        // was stirred.
        if (const Ref<Seat> seat = board.GetSeatByUniqueID(turn % kStirredSeats)) {
            _stirCenter = testing::BoardView::PositionOf(*seat);
        }
        finger.Press(_stirCenter);
    } else if (frame == kFramesPerSeat - 1) {
        finger.Release();
    } else {
        // Frame 10 is a quarter of the circle, which puts the finger 4 units from the centre along
        // the second axis.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / kFramesPerCircle;
        finger.Move(_stirCenter + kStirRadius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

// Made at the first call and kept until the program ends, so the reference may be held.
const contentgen::levels::LevelFiles& ShippedFiles() {
    static const contentgen::levels::LevelFiles kFiles(testing::ProjectFolder());
    return kFiles;
}

std::vector<LevelData> ShippedLevels() {
    std::vector<LevelData> levels;
    for (int index = 0; index < kShippedLevelCount; ++index) levels.push_back(ShippedFiles().ReadLevel(index));
    return levels;
}

// Reads all the shipped levels at each call, so callers keep the result. Of equally full levels
// the first wins.
int FullestLevel() {
    const std::vector<LevelData> levels = ShippedLevels();
    return static_cast<int>(std::ranges::max_element(levels, {}, PieceCount) - levels.begin());
}

LevelData Quadrupled(const LevelData& level) {
    const Vec2i size = level.groundData.gridSize;
    // The camera's table ends at the largest shipped board.
    LevelData board{.groundData = {.gridSize = size * 2},
                    .durationInSeconds = level.durationInSeconds,
                    .hardness = level.hardness,
                    .cameraDistanceMultiplier = 2};
    // A 6 x 8 level is copied to (0, 0), (6, 0), (0, 8) and (6, 8). The first copy meets an empty
    // board and keeps its IDs, so Stir takes the same seats as on the single level.
    for (const Vec2i& quadrant : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)})
        AddCopy(board, level, quadrant * size);
    return board;
}

}  // namespace bench
