/*
 * Plays shipped levels with seeded random drags and boosters, then checks that the board still
 * adds up. Targets are picked from the live board at each touch, and one action follows another
 * without a pause for its effects. Only before the two checks is the board left to settle: places
 * are then counted against settlers by colour, and seat blocks against cells.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "contentgen/levels/output/LevelFiles.h"
#include "engine/core/Random.h"
#include "game/data/Database.h"
#include "game/gameplay/board/BoardGrid.h"
#include "tests/support/Matchers.h"
#include "tests/support/ProjectFolder.h"
#include "tests/support/TestBoard.h"

namespace Corvane::Quarrow::Scripts {
namespace {

using testing::IsNear;
using testing::RunSeconds;

/// A hasty player on the shipped levels, who never waits for one thing to end before starting the next.
class RandomPlay : public testing::Test, public testing::TestBoard {
public:
    template <class Piece>
    Vec2 PlaceOfAny(const std::vector<Ref<Piece>>& pieces) const {
        // An empty list gives a default position, so the touch still happens when no such piece is
        // left.
        if (pieces.empty()) return {};
        return testing::BoardView::PositionOf(*pieces[Random::Range(0, static_cast<int>(pieces.size()))]);
    }

    Vec2 PlaceOfAnySettler() const {
        return Random::Value() < 0.3f ? PlaceOfAny(board->GetElevators()) : PlaceOfAny(board->Settlers());
    }

    void DoAnything() {
        const float choice = Random::Value();
        // Of 100 actions about 85 are drags, 10 hammers and 5 wands. A drag has one to three legs,
        // as the upper bound of the integer Range is exclusive.
        if (choice < 0.85f) {
            finger.Press(PlaceOfAny(board->Seats()));
            for (int leg = Random::Range(1, 4); leg > 0; --leg) {
                finger.Move(PlaceOfAnySettler());
                finger.Wait(Random::Range(0.0f, 0.4f));
            }
            return finger.Release();
        }
        choice < 0.95f ? UseBooster(kHammer, PlaceOfAnySettler()) : UseBooster(kWand, PlaceOfAny(board->Seats()));
        // Cancelling comes before the wait, in case the booster found no target and is still
        // pending.
        player->CancelBooster();
        while (!player->IsPuzzleActive()) testing::RunFrames(1);
    }

    /// A shipped level has exactly as many settlers of each colour as it has places, and so must whatever is left.
    void ExpectAPlaceForEverySettler() const {
        std::map<int, int> places;
        for (const Ref<Seat> seat : board->Seats()) {
            places[seat->ColorIndex()] += seat->Room();
            // The under layer has a colour of its own, so one seat can add to two totals.
            places[seat->seatData.colorID] += seat->Room(Seat::Place::UnderLayer);
        }
        for (int color = 0; color < std::ssize(Database::Instance().plumefallColors); ++color) {
            const auto hasColor = [color](const SettlerData& settler) { return settler.colorIndex == color; };
            // A colour without seats reads as 0 places here, so a settler left over in that colour
            // fails the check.
            EXPECT_EQ(board->CountSettlers(hasColor), places[color]) << "colour " << color;
        }
    }

    void ExpectEverySeatOnCellsOfItsOwn() const {
        // Holes are entered first, so a block over a hole fails just like two blocks on one cell.
        std::set<std::pair<int, int>> taken;
        for (const Vec2i& hole : board->CurrentLevelData()->groundData.obstaclePositions)
            taken.insert({hole.x, hole.y});
        for (const Ref<Seat> seat : board->Seats()) {
            for (const Ref<SceneObject> block : seat->seatSubBlocks) {
                const Vec2i cell = board->GetGridPositionFromRandomWorldPosition(block->Position());
                EXPECT_THAT(board->GridPoint(block->Position()), IsNear(Vec2(cell))) << "seat " << seat->UniqueID();
                // The range test comes first, so a cell off the board fails without being
                // recorded.
                EXPECT_TRUE(BoardGrid::IsCell(cell, board->GridSize()) && taken.insert({cell.x, cell.y}).second)
                    << "seat " << seat->UniqueID() << " at " << cell.x << ", " << cell.y;
            }
        }
    }
};

TEST_F(RandomPlay, NeverLosesASettlerOrAPlaceOrLeavesSeatsOnTopOfEachOther) {
    const contentgen::levels::LevelFiles files(testing::ProjectFolder());
    // Takes fifteen levels: 17, 30, 43 and so on up to 199.
    for (int index = 17; index < 200; index += 13) {
        SCOPED_TRACE(fmt::format("level index {}", index));
        // Seeding with the index gives each level the same draws on every run, so a failure can be
        // repeated.
        Random::Seed(index);
        Load(files.ReadLevel(index));
        for (int action = 0; action < 50; ++action) DoAnything();
        RunSeconds(2);
        finger.WaitForCalm();

        ExpectAPlaceForEverySettler();
        ExpectEverySeatOnCellsOfItsOwn();
    }
}

}  // namespace

}  // namespace Corvane::Quarrow::Scripts
