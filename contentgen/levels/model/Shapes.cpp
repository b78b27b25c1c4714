/*
 * Converts between seat poses and the cells they cover. `CellsOf` turns a shape's offsets and
 * places them about the pivot, and `PoseOf` finds the way back by trying poses through `CellsOf`.
 */
#include "contentgen/levels/model/Shapes.h"

#include "game/data/Database.h"

namespace contentgen::levels {

using engine::Vec2i;

std::span<const std::vector<Vec2i>> SeatShapes() {
    static const auto shapes = [] {
        std::vector<std::vector<Vec2i>> cells;
        for (const auto& shape : Corvane::Quarrow::Scripts::Database::Instance().seatDefinitions)
            cells.push_back(shape.cells);
        return cells;
    }();
    return shapes;
}

std::span<const Vec2i> WoodBoxSizes() {
    static const std::vector<Vec2i> sizes{{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {4, 1}};
    return sizes;
}

Vec2i Turned(Vec2i offset, int yaw) {
    // Brings any multiple of 90 into 0 to 3 quarter turns, so -90 becomes 3. One turn takes (0, 1)
    // to (1, 0).
    for (int turns = (yaw / 90 % 4 + 4) % 4; turns > 0; --turns) offset = {offset.y, -offset.x};
    return offset;
}

CellSet CellsOf(SeatPose pose) {
    CellSet cells;
    for (Vec2i offset : SeatShapes()[pose.shapeId]) {
        const Vec2i at = Vec2i(ColumnOf(pose.pivot), RowOf(pose.pivot)) + Turned(offset, pose.yaw);
        if (at.x < 0 || at.x >= kMaxColumns || at.y < 0 || at.y >= kMaxRows) return {};
        cells |= CellSet::Of(CellAt(at.x, at.y));
    }
    return cells;
}

std::optional<SeatPose> PoseOf(CellSet cells, int shapeId) {
    // A cheap way out before the search, which tries each covered cell as the pivot in each of the
    // four directions.
    if (cells.Count() != std::ssize(SeatShapes()[shapeId])) return std::nullopt;
    for (Side side : kSides)
        for (Cell pivot : cells)
            if (SeatPose pose{shapeId, YawOf(side), pivot}; CellsOf(pose) == cells) return pose;
    return std::nullopt;
}

std::optional<SeatPose> PoseOf(CellSet cells) {
    for (int shapeId = 0; shapeId < std::ssize(SeatShapes()); ++shapeId)
        if (const auto pose = PoseOf(cells, shapeId)) return pose;
    return std::nullopt;
}

}  // namespace contentgen::levels
