/*
 * Parses a drawn board and its legend into a Puzzle. ReadSketch first sorts the lines into rows
 * and legend, so the two may come in any order. ReadRows then fills in what a single cell can tell
 * and returns the cells of every other mark, and each legend line claims one mark and becomes a
 * seat or an elevator. A mark without a line, or a line without a mark, ends in Refuse, as does an
 * unknown word.
 */
#include "contentgen/levels/handmade/Sketch.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace contentgen::levels {
namespace {

using Words = std::vector<std::string>;

// A letter's position is the colour number, so this order must match kColorNames, or settlers and
// seats of one colour would get different numbers.
constexpr std::array<std::string_view, kColorCount> kColorLetters{"c", "r", "y", "b", "o", "u", "p", "g", "s", "l"};
// In the order of kSides: a position picks an elevator's side there and a seat's fence bit.
constexpr std::array<std::string_view, 4> kSideNames{"north", "east", "south", "west"};

[[noreturn]] void Refuse(std::string_view word) {
    throw std::invalid_argument(fmt::format("'{}' makes no sense in this sketch", word));
}

// The position of the first match; an unknown word throws, so callers can use the result
// unchecked.
int IndexOf(const auto& names, std::string_view word) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) Refuse(word);
    return static_cast<int>(found - names.begin());
}

// The first letter is the colour and the rest is at most one load: "r+b" gives colour 1 with key
// colour 3, while "r!*" is refused.
SettlerPiece ReadSettler(std::string_view word, Cell cell) {
    SettlerPiece settler{.cell = cell, .color = IndexOf(kColorLetters, word.substr(0, 1))};
    const std::string_view load = word.substr(1);
    if (load == "!") {
        settler.hasHammer = true;
    } else if (load == "*") {
        // Any value but 0 marks a bomb; the real time comes later.
        settler.bombSeconds = 1;
    } else if (load.starts_with('+')) {
        settler.keyColor = IndexOf(kColorLetters, load.substr(1));
    } else if (!load.empty()) {
        Refuse(word);
    }
    return settler;
}

/// Fills in floor, settlers and wood box, and returns the cells of each seat letter and elevator digit.
std::map<char, CellSet> ReadRows(const std::vector<Words>& rows, Puzzle& puzzle) {
    std::map<char, CellSet> marks;
    int y = static_cast<int>(rows.size());
    for (const Words& row : rows) {
        // The top row is drawn first but row 0 is the bottom one, so y counts down and the last
        // row read gets 0.
        --y;
        for (int x = 0; x + 1 < std::ssize(row); ++x) {
            const std::string& word = row[x + 1];
            // Checked before "#" is skipped, so even a cell without floor must lie on the largest
            // board.
            if (x >= kMaxColumns || y >= kMaxRows) Refuse(word);
            if (word == "#") continue;
            const CellSet cell = CellSet::Of(CellAt(x, y));
            // Whatever stands on a cell, there is floor beneath it.
            puzzle.floor |= cell;
            if (word == "=") {
                puzzle.woodBox |= cell;
            } else if (std::islower(word[0])) {
                puzzle.settlers.push_back(ReadSettler(word, cell.First()));
            } else if (word != ".") {
                // Cells with the same letter gather into one piece, in whatever order they are
                // met.
                marks[word[0]] |= cell;
            }
        }
    }
    return marks;
}

SeatPiece ReadSeat(const Words& words, CellSet cells, const Words& seatLetters) {
    SeatPiece seat{.cells = cells};
    // A stone keeps the default colour and capacity; any other seat starts with one place for each
    // cell, which "count" may replace below.
    if (words.at(1) != "stone") seat = {cells, IndexOf(kColorNames, words[1]), cells.Count()};
    // Words may come in any order. Those that take a value move i on to it, and "fence" may be
    // repeated to close several sides.
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "count")
            seat.capacity = std::stoi(words.at(++i));
        else if (word == "layer")
            seat.layerColor = IndexOf(kColorNames, words.at(++i));
        else if (word == "ice")
            seat.ice = std::stoi(words.at(++i));
        else if (word == "lock")
            seat.lockColor = IndexOf(kColorNames, words.at(++i));
        else if (word == "joined")
            seat.partner = IndexOf(seatLetters, words.at(++i));
        else if (word == "fence")
            seat.fences.set(IndexOf(kSideNames, words.at(++i)));
        else if (word == "across")
            seat.axis = Axis::Across;
        else if (word == "upright")
            seat.axis = Axis::Upright;
        else if (word == "bomb")
            seat.bombSeconds = 1;
        else
            Refuse(word);
    }
    return seat;
}

ElevatorPiece ReadElevator(const Words& words, Cell cell) {
    ElevatorPiece elevator{.cell = cell, .isTube = words.at(1) == "tube"};
    // A tube has no side to face, so its facing keeps the default.
    if (!elevator.isTube) elevator.facing = kSides[IndexOf(kSideNames, words[1])];
    for (std::size_t i = 2; i < words.size(); ++i) elevator.queue.push_back(IndexOf(kColorLetters, words[i]));
    return elevator;
}

}  // namespace

Puzzle ReadSketch(std::string_view text) {
    std::vector<Words> rows, legend;
    Words seatLetters;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream stream(line);
        const Words words(std::istream_iterator<std::string>(stream), {});
        if (words.empty() || words[0] == "//") continue;
        (words[0] == "|" ? rows : legend).push_back(words);
        // Gathered before any seat is read, so that "joined" can name a seat described further
        // down. Both this list and the seats follow the legend, so a letter's position is its
        // seat's index.
        if (std::isupper(words[0][0])) seatLetters.push_back(words[0]);
    }

    Puzzle puzzle;
    std::map<char, CellSet> marks = ReadRows(rows, puzzle);
    for (const Words& words : legend) {
        // Taking the mark out means that a second line for the same letter finds nothing and is
        // refused.
        const auto mark = marks.extract(words[0][0]);
        if (!mark) Refuse(words[0]);
        if (std::isdigit(mark.key())) {
            puzzle.elevators.push_back(ReadElevator(words, mark.mapped().First()));
        } else {
            puzzle.seats.push_back(ReadSeat(words, mark.mapped(), seatLetters));
        }
    }
    // What is left was drawn but never described.
    if (!marks.empty()) Refuse(std::string(1, marks.begin()->first));
    return puzzle;
}

}  // namespace contentgen::levels
