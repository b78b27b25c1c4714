#pragma once

#include <vector>

#include "tools/art/WholeVector.h"

namespace PreviewStandaloneScripts {

struct HoleCoordinates {
    Vec2i holePosition{};
    /// An index into the palette.
    int colorName = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, holePosition, colorName); }
};

struct ColorID {
    Color mainColor;
    Color shadowColor;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, mainColor, shadowColor); }
};

/// The little that the preview needs to know of a level. A cell is two units wide: cells sit at even coordinates, and
/// the corners between them at odd ones.
struct LevelData {
    int gridWidth = 0;
    int gridHeight = 0;
    std::vector<Vec2i> obstacleCoordinates;
    /// Cells that an ad unlocks, with the number of their group as z.
    std::vector<Quarrow::Quarrow_Art::WholeVector> obstacleAdsCoordinates;
    std::vector<HoleCoordinates> holeCoordinates;
    std::vector<ColorID> colorID;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, gridWidth, gridHeight, obstacleCoordinates, obstacleAdsCoordinates, holeCoordinates,
                      colorID);
    }
};

}  // namespace PreviewStandaloneScripts
