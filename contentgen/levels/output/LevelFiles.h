#pragma once

#include "contentgen/levels/Level.h"
#include "game/gameplay/level/LevelData.h"

/// Levels and solutions to and from the forms in which they are shipped.
namespace contentgen::levels {

using Corvane::Quarrow::Scripts::LevelData;

/// One entry of a solution file.
struct RecordedDrag {
    int seat = 0;
    /// The corners of the way that the seat's pivot takes, each an x and a y in grid units, from where it stands.
    std::vector<std::vector<int>> path;
    /// Seconds to keep the seat at the end of its path.
    double hold = 0;

    void Fields(engine::FieldTable& table) { ENGINE_FIELDS(table, seat, path, hold); }
};

LevelData ToLevelData(const Level& level);
std::vector<RecordedDrag> RecordDrags(const Puzzle& puzzle, const Solution& solution);

/// The inverse of `ToLevelData`. Throws for a level that uses what a `Puzzle` cannot hold.
Puzzle ToPuzzle(const LevelData& data);

/// The inverse of `RecordDrags`, as far as the steps go: it does not check where a path starts.
Solution ToSolution(const std::vector<RecordedDrag>& drags);

/// Where the levels and their solutions lie in a checkout of the project.
class LevelFiles {
public:
    explicit LevelFiles(std::filesystem::path project) : _project(std::move(project)) {}

    void Write(const Level& level) const;

    /// These throw when the file is missing or malformed.
    LevelData ReadLevel(int index) const;
    std::vector<RecordedDrag> ReadSolution(int index) const;

private:
    std::filesystem::path LevelFile(int index) const;
    std::filesystem::path SolutionFile(int index) const;

    std::filesystem::path _project;
};

}  // namespace contentgen::levels
