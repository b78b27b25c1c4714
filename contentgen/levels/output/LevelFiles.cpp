/*
 * Translates levels and their solutions to and from the game's JSON records. Writing turns cells
 * into grid positions counted from the corner of the floor, seats into a shape with a pose, and
 * their special features into mechanic records; reading undoes each of these. A puzzle read back
 * therefore starts at column and row 0, wherever its floor lay before. Solutions are replayed
 * through `Rules` to get the path of each dragged seat, and are stored as the corner points of
 * that path. Most helpers come in pairs that must be changed together.
 */
#include "contentgen/levels/output/LevelFiles.h"

#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "contentgen/levels/model/Shapes.h"
#include "engine/core/Files.h"
#include "game/data/Configurations.h"
#include "game/gameplay/mechanics/BarrierSeatMechanic.h"
#include "game/gameplay/mechanics/CombinedSeatMechanic.h"
#include "game/gameplay/mechanics/FreezingSeatMechanic.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/mechanics/LockedSeatMechanic.h"
#include "game/gameplay/mechanics/PointerSeatMechanic.h"
#include "game/gameplay/mechanics/StoneSeatMechanic.h"
#include "game/gameplay/mechanics/TimeBombMechanic.h"

namespace contentgen::levels {

using namespace Corvane::Quarrow::Scripts;
using namespace engine;

namespace {

constexpr int kUnitsPerCell = Configurations::MOVE_CELL_SIZE;

using BarrierPoint = BarrierSeatMechanic::BarrierPoint;
using LockedAxis = PointerSeatMechanic::LockedAxis;

Vec2i Coordinates(Cell cell) {
    return {ColumnOf(cell), RowOf(cell)};
}

/// A level file's grid is cut close round the floor.
Vec2i GridPosition(Cell cell, const Puzzle& puzzle) {
    // With a floor that starts at column 2, a cell in column 5 is written as 3 cells' worth of
    // units.
    const CellRect board = puzzle.floor.Bounds();
    return (Coordinates(cell) - Vec2i(board.x, board.y)) * kUnitsPerCell;
}

Cell CellOf(Vec2i gridPosition) {
    const Vec2i at = gridPosition / kUnitsPerCell;
    // Division drops the remainder, so multiplying back shows up a position between two cells.
    // This also catches small negative values, which would otherwise be rounded to cell 0.
    if (at * kUnitsPerCell != gridPosition || at.x < 0 || at.x >= kMaxColumns || at.y < 0 || at.y >= kMaxRows)
        throw std::invalid_argument(fmt::format("({}, {}) is not a cell", gridPosition.x, gridPosition.y));
    return CellAt(at.x, at.y);
}

Side SideOf(float yaw) {
    // Rounding takes up small errors in a stored angle, and the double remainder brings negative
    // turns into range: -90 gives index 3 and 450 gives index 1.
    return kSides[(RoundToInt(yaw / 90) % 4 + 4) % 4];
}

std::vector<BarrierPoint> BarrierPoints(const SeatPiece& seat, SeatPose pose) {
    std::vector<BarrierPoint> points;
    for (Side side : kSides) {
        if (!seat.IsFenced(side)) continue;
        // One point for each outer edge, so a corner cell fenced on two sides gets two points.
        for (Cell cell : seat.cells - seat.cells.Shifted(-StepToward(side))) {
            // Points are stored in the seat's own frame, so its turn is taken out here and added
            // again by `ApplyMechanic`. A side at 0 degrees on a seat turned by 90 is written as
            // 270, and 270 + 90 leads back to the same side.
            const Vec2i local = Turned(Coordinates(cell) - Coordinates(pose.pivot), -pose.yaw) * kUnitsPerCell;
            points.push_back({{local.x, 0, local.y}, {0, (YawOf(side) - pose.yaw + 360) % 360, 0}});
        }
    }
    return points;
}

std::vector<SeatMechanicData> MechanicsOf(const SeatPiece& seat, int index, SeatPose pose) {
    std::vector<SeatMechanicData> records;
    const auto add = [&](const SeatMechanic& mechanic) { records.push_back(mechanic.ToRecord()); };
    if (seat.IsStone()) add(StoneSeatMechanic());
    if (seat.axis != Axis::Free) add(PointerSeatMechanic(seat.axis == Axis::Across ? LockedAxis::X : LockedAxis::Z));
    if (seat.layerColor != kNone) add(LayeredSeatMechanic(seat.layerColor));
    if (seat.ice > 0) add(FreezingSeatMechanic(seat.ice));
    if (seat.lockColor != kNone) add(LockedSeatMechanic(seat.lockColor));
    if (seat.bombSeconds > 0) add(TimeBombMechanic(static_cast<float>(seat.bombSeconds)));
    // The flag is true for the half with the higher index, the one that `Rules` treats as carried.
    if (seat.partner != kNone) add(CombinedSeatMechanic(seat.partner, seat.partner < index));
    if (seat.fences.any()) {
        BarrierSeatMechanic barrier;
        barrier.barrierPoints = BarrierPoints(seat, pose);
        add(barrier);
    }
    return records;
}

// A mechanic that matches none of the casts leaves the seat as it is. That goes for the stone's
// record as well, since a stone is known by its missing colour.
void ApplyMechanic(const SeatMechanic* mechanic, int seatYaw, SeatPiece& seat) {
    if (auto* pointer = dynamic_cast<const PointerSeatMechanic*>(mechanic))
        seat.axis = pointer->lockedAxis == LockedAxis::X ? Axis::Across : Axis::Upright;
    if (auto* layer = dynamic_cast<const LayeredSeatMechanic*>(mechanic)) seat.layerColor = layer->layerdSeatColorID;
    if (auto* ice = dynamic_cast<const FreezingSeatMechanic*>(mechanic)) seat.ice = ice->freezingStep;
    if (auto* lock = dynamic_cast<const LockedSeatMechanic*>(mechanic)) seat.lockColor = lock->colorID;
    if (auto* bomb = dynamic_cast<const TimeBombMechanic*>(mechanic)) seat.bombSeconds = RoundToInt(bomb->bombTime);
    if (auto* pair = dynamic_cast<const CombinedSeatMechanic*>(mechanic)) seat.partner = pair->connectedSeatID;
    // One point is enough to mark its whole side as fenced, and further points on that side set
    // the same bit again.
    if (auto* barrier = dynamic_cast<const BarrierSeatMechanic*>(mechanic))
        for (const BarrierPoint& point : barrier->barrierPoints)
            seat.fences.set(static_cast<int>(SideOf(point.localEuler.y + static_cast<float>(seatYaw))));
}

// The index doubles as the seat's id, by which a pair's record names the other half. `ToPuzzle`
// keeps the order of the list, so these ids still fit as indices after reading.
SeatData ToSeatData(const Puzzle& puzzle, int index) {
    const SeatPiece& seat = puzzle.seats[index];
    // Throws `std::bad_optional_access` if the cells form none of the game's shapes.
    const SeatPose pose = PoseOf(seat.cells).value();
    return {.shapeID = std::to_string(pose.shapeId),
            .position = GridPosition(pose.pivot, puzzle),
            .rotation = pose.yaw,
            .colorID = seat.color,
            .uniqueID = index,
            .overrideSettlerCount = seat.capacity == seat.cells.Count() ? 0 : seat.capacity,
            .seatMechanicDatas = MechanicsOf(seat, index, pose)};
}

SeatPiece ToSeat(const SeatData& data) {
    SeatPiece seat{.cells = CellsOf({std::stoi(data.shapeID), data.rotation, CellOf(data.position)}),
                   .color = data.colorID};
    // An override of 0 stands for one settler per cell. A seat of 3 cells and capacity 3 is
    // written as 0 and read as 3, while a capacity of 5 is written out. A stone keeps capacity 0.
    if (!seat.IsStone()) seat.capacity = data.overrideSettlerCount > 0 ? data.overrideSettlerCount : seat.cells.Count();
    for (const SeatMechanicData& record : data.seatMechanicDatas)
        ApplyMechanic(SeatMechanic::FromRecord(record).get(), data.rotation, seat);
    return seat;
}

/// From the top left, which is the order in which they pop in.
std::vector<SettlerData> ToSettlerData(const Puzzle& puzzle) {
    std::vector<SettlerData> settlers;
    // A settler without a key gets key colour 0 in place of -1. `ToPuzzle` goes by `hasKey`, so
    // this 0 is not mistaken for the first colour.
    for (const SettlerPiece& settler : puzzle.settlers) {
        settlers.push_back({.gridPos = GridPosition(settler.cell, puzzle),
                            .colorIndex = settler.color,
                            .hasKey = settler.keyColor != kNone,
                            .keyColorIndex = std::max(0, settler.keyColor),
                            .bombTimer = settler.bombSeconds,
                            .hasHammer = settler.hasHammer});
    }
    // Rows count northwards, so the negated y puts the highest row first; within a row the order
    // is from west to east. The order in `puzzle.settlers` is not kept.
    std::ranges::sort(settlers, {}, [](const SettlerData& data) { return std::pair(-data.gridPos.y, data.gridPos.x); });
    return settlers;
}

ElevatorData ToElevatorData(const ElevatorPiece& elevator, const Puzzle& puzzle) {
    const Vec2i at = GridPosition(elevator.cell, puzzle);
    ElevatorData data{.position = at,
                      .gridPos = at,
                      .rotationY = static_cast<float>(YawOf(elevator.facing)),
                      .elevatorType = elevator.isTube ? ElevatorType::Tube : ElevatorType::Normal};
    // Waiting settlers have no cell of their own and are given the elevator's. Their order in the
    // list is the order of the queue, front first.
    for (int color : elevator.queue) data.settlerDataList.push_back({.gridPos = at, .colorIndex = color});
    return data;
}

ElevatorPiece ToElevator(const ElevatorData& data) {
    ElevatorPiece elevator{CellOf(data.gridPos), data.elevatorType == ElevatorType::Tube, SideOf(data.rotationY)};
    for (const SettlerData& settler : data.settlerDataList) elevator.queue.push_back(settler.colorIndex);
    return elevator;
}

/// A box is placed by its centre, counted from the board's.
WoodBoxData ToWoodBoxData(const Puzzle& puzzle, Vec2i gridSize) {
    const CellRect box = puzzle.woodBox.Bounds();
    const Vec2i size(box.width, box.height);
    // Sizes are listed with the longer side first, so a box that is deeper than wide counts as
    // turned. One of 2 by 3 cells is looked up as (3, 2), which has id 4, and gets an angle of 90.
    const bool isTurned = size.x < size.y;
    const auto sizes = WoodBoxSizes();
    const auto id = std::ranges::find(sizes, isTurned ? Vec2i(size.y, size.x) : size) - sizes.begin();
    if (id == std::ssize(sizes)) throw std::invalid_argument("No wood box has that size");
    // `ToWoodBox` solves this same sum for the corner, so a change to one needs the matching
    // change in the other.
    const Vec2i center = GridPosition(puzzle.woodBox.First(), puzzle) + size - gridSize / 2;
    return {static_cast<int>(id), {center.x, 0, center.y}, {0, isTurned ? 90 : 0, 0}};
}

CellSet ToWoodBox(const WoodBoxData& data, Vec2i gridSize) {
    // A quarter turn makes one side negative: (3, 2) becomes (2, -3), and the absolute value gives
    // the 2 by 3 cells it covers.
    const Vec2i size = glm::abs(Turned(WoodBoxSizes()[data.woodBoxId], RoundToInt(data.eulerAngle.y)));
    const Cell corner = CellOf(Vec2i(data.position.x, data.position.z) - size + gridSize / 2);
    return CellSet::Of({ColumnOf(corner), RowOf(corner), size.x, size.y});
}

template <class T>
T ReadJson(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::Read(file);
    // A file that cannot be read ends in an exception here, so callers do not have to deal with an
    // empty result.
    if (!text) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    return json::FromText<T>(*text);
}

}  // namespace

LevelData ToLevelData(const Level& level) {
    const Puzzle& puzzle = level.puzzle;
    const CellRect board = puzzle.floor.Bounds();
    LevelData data{.groundData = {.gridSize = Vec2i(board.width, board.height) * kUnitsPerCell},
                   .settlers = ToSettlerData(puzzle),
                   .durationInSeconds = level.seconds,
                   .hardness = level.hardness};
    // The floor is stored as its bounding rectangle and the cells missing from it. A floor of 28
    // cells within 5 by 6 is written with two obstacles.
    for (Cell hole : CellSet::Of(board) - puzzle.floor)
        data.groundData.obstaclePositions.push_back(GridPosition(hole, puzzle));
    for (int i = 0; i < std::ssize(puzzle.seats); ++i) data.seats.push_back(ToSeatData(puzzle, i));
    for (const ElevatorPiece& elevator : puzzle.elevators) data.elevators.push_back(ToElevatorData(elevator, puzzle));
    if (puzzle.woodBox) data.woodBoxDatas.push_back(ToWoodBoxData(puzzle, data.groundData.gridSize));
    return data;
}

Puzzle ToPuzzle(const LevelData& data) {
    const Vec2i gridSize = data.groundData.gridSize;
    // The position of the far corner cell. Passing it through `CellOf` also checks the size: an
    // empty grid, one that is not a whole number of cells and one larger than the largest board
    // all throw.
    const Cell last = CellOf(gridSize - kUnitsPerCell);
    Puzzle puzzle{.floor = CellSet::Of({0, 0, ColumnOf(last) + 1, RowOf(last) + 1})};
    for (Vec2i hole : data.groundData.obstaclePositions) puzzle.floor -= CellSet::Of(CellOf(hole));
    for (const SeatData& seat : data.seats) puzzle.seats.push_back(ToSeat(seat));
    for (const SettlerData& settler : data.settlers) {
        // Cells are taken as they stand in the file, relative to the grid's corner, which matches
        // the floor built from (0, 0) above.
        puzzle.settlers.push_back({CellOf(settler.gridPos), settler.colorIndex,
                                   settler.hasKey ? settler.keyColorIndex : kNone, settler.hasHammer,
                                   settler.bombTimer});
    }
    for (const ElevatorData& elevator : data.elevators) puzzle.elevators.push_back(ToElevator(elevator));
    if (!data.woodBoxDatas.empty()) puzzle.woodBox = ToWoodBox(data.woodBoxDatas.front(), gridSize);
    return puzzle;
}

std::vector<RecordedDrag> RecordDrags(const Puzzle& puzzle, const Solution& solution) {
    std::vector<Cell> pivots;
    // Paths are recorded for the pivot, the point by which a level file places a seat, whereas
    // `Rules` names positions by the first cell.
    for (const SeatPiece& seat : puzzle.seats) pivots.push_back(PoseOf(seat.cells).value().pivot);

    const Rules rules(puzzle);
    BoardState state = rules.Start();
    std::vector<RecordedDrag> recorded;
    for (const Drag& drag : solution) {
        // The hold is kept to a tenth of a second, so 1.26 becomes 1.3.
        RecordedDrag entry{.seat = drag.seat, .hold = std::round(drag.holdSeconds * 10.0) / 10};
        // Runs once more than there are steps, to record the end point too.
        for (std::size_t i = 0; i <= drag.steps.size(); ++i) {
            const bool isLast = i == drag.steps.size();
            const Vec2i at = GridPosition(pivots[drag.seat] + state.seats[drag.seat].shift, puzzle);
            // A point is kept at the start, at the end and wherever the direction changes: east,
            // east, north gives three points. The order of the tests matters, as the first two
            // keep `steps` from being read outside its range.
            if (i == 0 || isLast || drag.steps[i] != drag.steps[i - 1]) entry.path.push_back({at.x, at.y});
            // Playing the step keeps the seat's shift up to date for the next point and for later
            // drags. A step that `Rules` refuses throws here.
            if (!isLast) rules.Step(state, drag.seat, drag.steps[i]).value();
        }
        recorded.push_back(std::move(entry));
    }
    return recorded;
}

Solution ToSolution(const std::vector<RecordedDrag>& drags) {
    Solution solution;
    for (const RecordedDrag& recorded : drags) {
        Drag drag{.seat = recorded.seat, .holdSeconds = static_cast<float>(recorded.hold)};
        for (std::size_t i = 1; i < recorded.path.size(); ++i) {
            // Only differences between points count, so the puzzle is not needed to read a path
            // back. On a straight stretch one of the two numbers is 0 and adds no steps; a move 2
            // cells east and then 1 north gives back east, east, north.
            const int east = (recorded.path[i].at(0) - recorded.path[i - 1].at(0)) / kUnitsPerCell;
            const int north = (recorded.path[i].at(1) - recorded.path[i - 1].at(1)) / kUnitsPerCell;
            drag.steps.insert(drag.steps.end(), std::abs(east), east > 0 ? Side::East : Side::West);
            drag.steps.insert(drag.steps.end(), std::abs(north), north > 0 ? Side::North : Side::South);
        }
        solution.push_back(std::move(drag));
    }
    return solution;
}

void LevelFiles::Write(const Level& level) const {
    files::Write(LevelFile(level.index), json::ToText(ToLevelData(level), json::Style::Pretty) + "\n");

    // Each drag is put on a line of its own, and the brackets and commas make the whole a JSON
    // array that `ReadSolution` can parse.
    std::vector<std::string> lines;
    for (const RecordedDrag& drag : RecordDrags(level.puzzle, level.assessment.best.drags))
        lines.push_back(json::ToText(drag));
    files::Write(SolutionFile(level.index), fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n")));
}

LevelData LevelFiles::ReadLevel(int index) const {
    return ReadJson<LevelData>(LevelFile(index));
}

std::vector<RecordedDrag> LevelFiles::ReadSolution(int index) const {
    return ReadJson<std::vector<RecordedDrag>>(SolutionFile(index));
}

// A level and its solution have the same file name in different folders, so the index is enough to
// find both.
std::filesystem::path LevelFiles::LevelFile(int index) const {
    return _project / "Assets/Quarrow/Resources/Levels/Level_base" / (LevelName(index) + ".json");
}

std::filesystem::path LevelFiles::SolutionFile(int index) const {
    return _project / "tests/solutions" / (LevelName(index) + ".json");
}

}  // namespace contentgen::levels
