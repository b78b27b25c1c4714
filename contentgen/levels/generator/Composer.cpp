/*
 * Builds a first board for a recipe by throwing dice, and gives up with an empty result as soon as
 * one step does not work out. Floor, fixtures, settlers and seats go down in that order, each on
 * what the earlier ones left free; colours and mechanics follow once the seats are known. Symmetry
 * is kept by laying a piece together with its twin, or only where it is its own twin. Settlers are
 * grouped into runs of one colour, and the draft's Settle turns those runs into settler colours,
 * elevator queues and seat capacities.
 */
#include "contentgen/levels/generator/Composer.h"

#include <numeric>

#include "contentgen/levels/generator/Stencils.h"
#include "contentgen/levels/model/Shapes.h"
#include "contentgen/levels/model/Soundness.h"

namespace contentgen::levels {
namespace {

// Bounds for the empty floor, in percent of the whole floor. PlaceSeats aims inside them and
// IsCrowded tests them.
constexpr int kLeastFreePercent = 14;
constexpr int kMostFreePercent = 30;
// Bounds for the settlers, in percent of the cells that the fixtures leave free.
constexpr int kLeastSettlerPercent = 32;
constexpr int kMostSettlerPercent = 50;
// AddLock picks by the number of the lock, so the length of this list is also the most locks a
// level can get.
constexpr int kKeyColors[] = {2, 8};

/// The blocks into which settlers are cut, best first. One grain for a whole board makes it read as a design.
using Grain = std::vector<engine::Vec2i>;

// Sizes are width by height. Their order matters: CutIntoRuns lays all it can of one size before
// it tries the next.
const std::array<Grain, 6> kGrains{{
    {{3, 1}, {2, 1}, {1, 3}, {1, 2}},
    {{1, 3}, {1, 2}, {3, 1}, {2, 1}},
    {{2, 2}, {3, 1}, {1, 3}, {2, 1}, {1, 2}},
    {{4, 1}, {3, 1}, {2, 1}, {1, 3}, {1, 2}},
    {{1, 4}, {1, 3}, {1, 2}, {3, 1}, {2, 1}},
    {{2, 1}, {1, 2}},
}};

/// Colours that are easy to tell apart come first: a colour waits while its look-alike is already taken.
std::vector<int> PickPalette(int count, Dice& dice) {
    // Indexed by colour, and not mutual throughout: 4 waits once 1 is taken, but 1 waits only for
    // 6.
    constexpr std::array<int, kColorCount> kLookAlike{2, 6, 0, 8, 1, kNone, 1, 9, 3, 7};
    std::vector<int> colors{1, 2, 3, 4, 5, 6, 7, 8, 9};
    dice.Shuffle(colors);
    // Colour 0 goes in among the last three of the ten, so it is considered late.
    colors.insert(colors.end() - dice.Below(3), 0);

    std::vector<int> palette, waiting;
    // With 3 ahead of 8 in the shuffled order, 3 is taken and 8 has to wait. Those waiting are
    // used only if the palette is still too short without them.
    for (int color : colors) (std::ranges::count(palette, kLookAlike[color]) ? waiting : palette).push_back(color);
    palette.insert(palette.end(), waiting.begin(), waiting.end());
    palette.resize(count);
    return palette;
}

// Good for one board only, since its steps append to the same draft and count up the same members.
class Composer {
public:
    Composer(const Recipe& recipe, Dice& dice) : _recipe(recipe), _dice(dice) {}

    // ColorSeats throws the palette that layers and runs draw from, and ColorRuns counts layer
    // colours as room, so it has to follow AddSeatMechanics. Settle comes before FindFlaw because
    // it fills in the colours, queues and capacities.
    std::optional<Draft> Compose() {
        if (!LayFloor() || !PlaceElevators() || !PlaceTubes() || !PlaceWoodBox() || !PlaceSettlers()) return {};
        if (!PlaceSeats()) return {};
        ColorSeats();
        if (!AddSeatMechanics()) return {};
        ColorRuns();
        if (!_draft.Settle() || FindFlaw(_puzzle)) return {};
        return _draft;
    }

private:
    bool LayFloor() {
        // A row stays spare below and above, for the niche of an elevator and its twin.
        const CellRect area{0, 1, _recipe.width, _recipe.height};
        _puzzle.floor = CellSet::Of(area) - Trace(Outlines()[_recipe.outline], area, _dice.Below(3));
        _pattern = Trace(SettlerPatterns()[_recipe.pattern], area, _dice.Below(3));
        _symmetry = {area, _dice.Percent(20)};
        // Both floor and pattern must match their own twins, and a flood from the first cell must
        // reach the whole floor, or pieces would be cut off from each other.
        return _symmetry.Keeps(_puzzle.floor) && _symmetry.Keeps(_pattern) &&
               CellSet::Of(_puzzle.floor.First()).Flooded(_puzzle.floor) == _puzzle.floor;
    }

    // The runs take the index that the elevator is about to get, so it may be added only after
    // them.
    void AddElevator(ElevatorPiece elevator, int runCount) {
        for (int i = 0; i < runCount; ++i)
            _draft.runs.push_back(
                {.elevator = static_cast<int>(_puzzle.elevators.size()), .size = _dice.Between(2, 3)});
        _puzzle.elevators.push_back(std::move(elevator));
    }

    /// A cell of `candidates` and its twin, which do not touch unless they are the same.
    CellSet PickApart(CellSet candidates) {
        if (!candidates) return {};
        const CellSet cell = CellSet::Of(_dice.PickCell(candidates));
        const CellSet twin = _symmetry.Twin(cell);
        // An empty set tells the caller to give up. One cell comes back where the cell is its own
        // twin, otherwise two.
        return twin & cell.Neighbours() ? CellSet() : cell | twin;
    }

    // Niches are looked for in rows 1 to height + 1. Row 0 is not searched, so it can be filled
    // only by a twin.
    bool PlaceElevators() {
        if (!_recipe.Asks(Mechanic::Elevator)) return true;
        const CellSet floor = _puzzle.floor;
        CellSet niches;
        for (Cell cell : CellSet::Of({0, 1, _recipe.width, _recipe.height + 1}) - floor)
            if ((CellSet::Of(cell).Neighbours() & floor).Count() == 1) niches |= CellSet::Of(cell);
        const CellSet cells = PickApart(niches);
        for (Cell cell : cells) {
            // A niche has exactly one neighbour on the floor, so there is one side to find. The
            // search uses the copy taken before the niches join the floor.
            const Side facing =
                *std::ranges::find_if(kSides, [&](Side side) { return floor.Has(cell + StepToward(side)); });
            // A lone elevator gets three runs and a pair two each, so the board gets three or four
            // either way.
            AddElevator({.cell = cell, .facing = facing}, cells.Count() == 1 ? 3 : 2);
        }
        _puzzle.floor |= cells;
        return static_cast<bool>(cells);
    }

    // A tube needs all four of its neighbours free, so it never starts out against a wall or
    // another piece.
    bool PlaceTubes() {
        if (!_recipe.Asks(Mechanic::Tube)) return true;
        CellSet inland;
        for (Cell cell : _puzzle.FreeCells())
            if ((CellSet::Of(cell).Neighbours() & _puzzle.FreeCells()).Count() == 4) inland |= CellSet::Of(cell);
        const CellSet cells = PickApart(inland);
        for (Cell cell : cells) AddElevator({.cell = cell, .isTube = true}, cells.Count() == 1 ? 3 : 2);
        return static_cast<bool>(cells);
    }

    /// The box stands on the board's axis and away from its ends, where it is in the way.
    bool PlaceWoodBox() {
        if (!_recipe.Asks(Mechanic::WoodBox)) return true;
        engine::Vec2i size = _dice.Pick(WoodBoxSizes());
        if (_dice.Percent(30)) std::swap(size.x, size.y);
        // Keeps two rows clear at each end where the height allows: with height 8 and a box 2
        // high, y is 3 to 5, and at 5 the box fills rows 5 and 6 of 1 to 8. The inner max keeps
        // the range valid for a tall box on a low board.
        const int y = _dice.Between(3, std::max(3, _recipe.height - 1 - size.y));
        const CellSet box = CellSet::Of({(_recipe.width - size.x) / 2, y, size.x, size.y});
        if (box.Count() < 2 || !_symmetry.Keeps(box) || !_puzzle.FreeCells().Holds(box)) return false;
        _puzzle.woodBox = box;
        return true;
    }

    bool PlaceSettlers() {
        const CellSet cells = _pattern & _puzzle.FreeCells();
        // Measured before the settlers go in. With 45 free cells, 20 settlers make 44 percent and
        // pass.
        const int percent = 100 * cells.Count() / _puzzle.FreeCells().Count();
        if (percent < kLeastSettlerPercent || percent > kMostSettlerPercent) return false;
        for (Cell cell : cells) _puzzle.settlers.push_back({.cell = cell});
        CutIntoRuns(cells);
        // Elevator runs count too. With fewer runs than colours some colour would go unused, which
        // Settle refuses.
        return std::ssize(_draft.runs) >= _recipe.colorCount;
    }

    // Lays blocks of the grain's sizes and then deals with the cells left over. Only one block of
    // each twin pair is listed, since AddRuns works out the other.
    void CutIntoRuns(CellSet cells) {
        std::vector<CellSet> blocks;
        for (engine::Vec2i size : _dice.Pick(kGrains)) {
            for (Cell corner : cells) {
                const CellSet block = CellSet::Of({ColumnOf(corner), RowOf(corner), size.x, size.y});
                // Tested against the cells still left, which shrink with each block and its twin.
                if (!_symmetry.Fits(block, cells)) continue;
                blocks.push_back(block);
                cells -= block | _symmetry.Twin(block);
            }
        }
        // Walks a copy, because the twin of a cell may be taken out before its turn comes.
        for (Cell cell : CellSet(cells)) {
            if (!cells.Has(cell)) continue;
            const CellSet single = CellSet::Of(cell);
            cells -= single | _symmetry.Twin(single);
            // A leftover cell joins a neighbouring block of up to three cells. Neither may be its
            // own twin: the twin block grows by the twin cell, so a cell on the axis would land in
            // both, and a block on the axis would lose its symmetry.
            const auto host = std::ranges::find_if(blocks, [&](CellSet block) {
                return block.Count() < 4 && block & single.Neighbours() && !_symmetry.Keeps(single) &&
                       !_symmetry.Keeps(block);
            });
            if (host != blocks.end())
                *host |= single;
            else
                blocks.push_back(single);
        }
        AddRuns(blocks);
    }

    /// Where there are blocks enough, twins often share a colour, so that the colours are symmetric too.
    void AddRuns(const std::vector<CellSet>& blocks) {
        // Matching twins make one run of each block, so this needs as many blocks as colours. Five
        // blocks for six colours are split instead, which can give up to ten runs.
        const bool twinsMatch = std::ssize(blocks) >= _recipe.colorCount && _dice.Percent(60);
        for (CellSet block : blocks) {
            const CellSet twin = _symmetry.Twin(block);
            // A block that is its own twin must not be split, or its settlers would be counted
            // twice.
            const bool isOneRun = twinsMatch || twin == block;
            if (!isOneRun) _draft.runs.push_back({.cells = twin, .size = twin.Count()});
            const CellSet cells = isOneRun ? block | twin : block;
            _draft.runs.push_back({.cells = cells, .size = cells.Count()});
        }
    }

    bool PlaceSeats() {
        _draft.leadShape = _recipe.leadShape;
        // Aims for 20 to 28 percent, narrower than IsCrowded allows, because the last pair can
        // overshoot. On 50 cells at 24 percent the goal is 12; from 13 free, two seats of four
        // cells leave 5, and that 10 percent is refused at the end.
        const int keepFree = _puzzle.floor.Count() * _dice.Between(kLeastFreePercent + 6, kMostFreePercent - 2) / 100;
        while (_puzzle.FreeCells().Count() > keepFree) {
            const CellSet place = _draft.FindSeatPlace(_puzzle.FreeCells(), _dice);
            if (!place) return false;
            _puzzle.seats.push_back({.cells = place});
            if (!_symmetry.Keeps(place)) _puzzle.seats.push_back({.cells = _symmetry.Twin(place)});
        }
        // The seats at the end of the list become the stones, so the order has to be random.
        // ColorSeats leaves those without a colour.
        _dice.Shuffle(_puzzle.seats);
        _stones = _recipe.Asks(Mechanic::Stone) ? HowMany() + 1 : 0;
        const int colored = static_cast<int>(_puzzle.seats.size()) - _stones;
        return colored >= _recipe.colorCount && _puzzle.seats.size() <= kMaxSeats && IsCrowded(_puzzle);
    }

    /// A mechanic that has a level to itself shows up more often in it.
    int HowMany() { return _recipe.mechanics.size() == 1 ? _dice.Between(2, 3) : _dice.Between(1, 2); }

    // Colours go round in turn, so each has a seat because PlaceSeats asked for at least as many
    // coloured seats as colours.
    void ColorSeats() {
        _draft.palette = PickPalette(_recipe.colorCount, _dice);
        for (int i = 0; i < std::ssize(_puzzle.seats) - _stones; ++i)
            _puzzle.seats[i].color = _draft.palette[i % _recipe.colorCount];
    }

    /// Gives each seat one mechanic at most, so that every seat reads at a glance.
    bool AddSeatMechanics() {
        // Holds the indices of coloured seats that have no mechanic yet; stones are left out.
        _plainSeats.resize(_puzzle.seats.size() - _stones);
        std::iota(_plainSeats.begin(), _plainSeats.end(), 0);
        _dice.Shuffle(_plainSeats);
        // Keys and hammers go to settlers from the front of this list, so shuffling spreads them
        // over the board.
        _dice.Shuffle(_puzzle.settlers);
        for (Mechanic mechanic : _recipe.mechanics) {
            const int count = HowMany();
            // A pair uses up two seats, so asking for three means that one plain seat remains
            // whatever is added.
            for (int nth = 0; nth < count; ++nth)
                if (_plainSeats.size() < 3 || !Add(mechanic, nth)) return false;
        }
        return true;
    }

    SeatPiece& TakePlainSeat() {
        SeatPiece& seat = _puzzle.seats[_plainSeats.back()];
        _plainSeats.pop_back();
        return seat;
    }

    // Elevators, tubes and stones fall to the default, as they were dealt with while the board was
    // laid out.
    bool Add(Mechanic mechanic, int nth) {
        switch (mechanic) {
            case Mechanic::Pointer: TakePlainSeat().axis = _dice.Percent(50) ? Axis::Across : Axis::Upright; break;
            case Mechanic::Layered: TakePlainSeat().layerColor = _dice.Pick(_draft.palette); break;
            // With 12 seats the first ice is 2 to 5 and the second 3 to 6.
            case Mechanic::Freezing: TakePlainSeat().ice = 2 + nth + _dice.Below(_puzzle.seats.size() / 4 + 1); break;
            case Mechanic::Locked: AddLock(nth); break;
            case Mechanic::Combined: return nth > 1 || JoinPair();
            case Mechanic::Barrier: AddFences(); break;
            case Mechanic::WoodBox:
                // The counter is shared with AddLock, so no settler carries both a key and a
                // hammer.
                for (int i = 0; i < 2; ++i) _puzzle.settlers[_carriers++].hasHammer = true;
                break;
            default: break;
        }
        return true;
    }

    void AddLock(int nth) {
        if (nth >= std::ssize(kKeyColors)) return;
        TakePlainSeat().lockColor = kKeyColors[nth];
        for (int keys = _dice.Between(2, 3); keys > 0; --keys) _puzzle.settlers[_carriers++].keyColor = kKeyColors[nth];
    }

    bool JoinPair() {
        // Read before TakePlainSeat removes it from the list, so that the search below cannot pair
        // the seat with itself.
        const int first = _plainSeats.back();
        const CellSet rim = TakePlainSeat().cells.Neighbours();
        const auto second =
            std::ranges::find_if(_plainSeats, [&](int seat) { return !!(_puzzle.seats[seat].cells & rim); });
        if (second == _plainSeats.end()) return false;
        _puzzle.seats[first].partner = *second;
        _puzzle.seats[*second].partner = first;
        _plainSeats.erase(second);
        return true;
    }

    void AddFences() {
        std::bitset<4>& fences = TakePlainSeat().fences.set();
        // Both throws may hit the same side, so two or three fences remain.
        for (int open = _dice.Between(1, 2); open > 0; --open) fences.reset(_dice.Below(fences.size()));
    }

    /// Large runs first, each to the colour whose seats have the most cells still to fill.
    void ColorRuns() {
        // A layered seat counts in full for both of its colours, since each place in it takes a
        // settler of either.
        std::array<int, kColorCount> room{};
        for (const SeatPiece& seat : _puzzle.seats)
            for (int color : {seat.color, seat.layerColor})
                if (color != kNone) room[color] += seat.cells.Count();
        std::vector<Run*> runs;
        for (Run& run : _draft.runs) runs.push_back(&run);
        _dice.Shuffle(runs);
        // The sort is stable, so runs of equal size keep their shuffled order.
        std::ranges::stable_sort(runs, std::greater(), &Run::size);
        for (Run* run : runs) {
            // With room 12 and 9 and runs of 6, 4 and 3, the first colour gets 6, the second 4 and
            // the first again 3. Room may drop below zero.
            run->color = std::ranges::max(_draft.palette, {}, [&](int color) { return room[color]; });
            room[run->color] -= run->size;
        }
    }

    const Recipe& _recipe;
    Dice& _dice;
    Draft _draft;
    // These refer into the draft above, so it must be declared first, and a copied Composer would
    // still write to the old one's draft.
    Puzzle& _puzzle = _draft.puzzle;
    Symmetry& _symmetry = _draft.symmetry;
    CellSet _pattern;
    std::vector<int> _plainSeats;
    int _stones = 0;
    int _carriers = 0;
};

}  // namespace

// The floor must not be empty. Percentages are cut to whole numbers, so 15 free cells of 49 count
// as 30 and still pass.
bool IsCrowded(const Puzzle& puzzle) {
    const int percent = 100 * puzzle.FreeCells().Count() / puzzle.floor.Count();
    return percent >= kLeastFreePercent && percent <= kMostFreePercent;
}

// A failed throw has still moved the dice on, so calling again with the same dice gives another
// board.
std::optional<Draft> Compose(const Recipe& recipe, Dice& dice) {
    return Composer(recipe, dice).Compose();
}

}  // namespace contentgen::levels
