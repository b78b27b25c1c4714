/*
 * Finds the running game's board and turns its pieces into JSON for the driver's commands.
 * Positions pass through the board's own conversions between grid and world, and pixels through
 * its main camera as well. Board throws without a board, while Describe answers with empty lists.
 */
#include "tests/driver/BoardView.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"

namespace testing::BoardView {
namespace {

using namespace engine;
using namespace Corvane::Quarrow::Scripts;

PerRun<Ref<PuzzleBoardProcessor>> found;

Ref<PuzzleBoardProcessor> FindBoard() {
    // Searches again whenever the kept reference is empty, so a board that appears later is found
    // at the next call.
    if (!*found) *found = Scenes::FindComponent<PuzzleBoardProcessor>();
    return *found;
}

// Position is written after `before`, and `after` is merged last, so on a shared key the later one
// wins.
Json Entry(const Component& piece, Json before, const Json& after = Json::object()) {
    const Vec2 position = PositionOf(piece);
    before["x"] = position.x;
    before["y"] = position.y;
    before.update(after);
    return before;
}

}  // namespace

PuzzleBoardProcessor& Board() {
    if (!FindBoard()) throw std::runtime_error("there is no board");
    return *FindBoard();
}

Vec2 PixelOf(Vec2 gridPosition) {
    return Board().mainCamera->WorldToScreenPoint(Board().WorldPoint(gridPosition));
}

Vec2 PositionOf(const Component& piece) {
    return Board().GridPoint(piece.Object().Position());
}

Json Describe() {
    Json answer{{"ready", false}, {"seats", Json::array()}, {"settlers", Json::array()}, {"elevators", Json::array()}};
    const Ref<PuzzleBoardProcessor> board = FindBoard();
    if (!board) return answer;

    answer["ready"] = board->IsBoardReady();
    for (const Ref<Seat> seat : board->Seats()) {
        answer["seats"].push_back(
            Entry(*seat, {{"id", seat->UniqueID()}, {"color", seat->ColorIndex()}, {"count", seat->SettlerCount()}}));
    }
    for (const Ref<Settler> settler : board->Settlers()) {
        // The list may hold empty references, which must be skipped before IsInHole is called.
        // Settlers in a hole are no longer standing and are left out.
        if (!settler || settler->IsInHole()) continue;
        answer["settlers"].push_back(Entry(*settler, Json::object(), {{"color", settler->Data().colorIndex}}));
    }
    for (const Ref<Elevator> elevator : board->GetElevators()) {
        answer["elevators"].push_back(Entry(*elevator, Json::object(), {{"count", elevator->SettlersRemaining()}}));
    }
    return answer;
}

}  // namespace testing::BoardView
