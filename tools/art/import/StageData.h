#pragma once

#include <string>
#include <vector>

#include "tools/art/WholeVector.h"

namespace Quarrow::Quarrow_Art::Scripts {

/// Where one brick of a model goes, and which others it rests on or touches.
struct BrickFormationSlot {
    /// The brick's place among the model's children.
    int slotID = 0;
    WholeVector position;
    std::string shapeID;
    /// An index into the model's colours, in decimal digits.
    std::string colorName;
    /// Yaw in whole degrees.
    int rotation = 0;
    Vec3 fullRotation{};
    int height = 0;
    /// Slot ids. One that was found from both sides is listed twice.
    std::vector<int> connections;
    bool canAlwayPlace = false;
    int layer = 0;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, slotID, position, shapeID, colorName, rotation, fullRotation, height, connections,
                      canAlwayPlace, layer);
    }
};

struct SerializedBrickColor {
    std::string colorName;
    Color mainColor;
    Color shadowColor;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, colorName, mainColor, shadowColor); }
};

struct SilhouetteMeshData {
    std::vector<Vec3> vertices;
    /// Three vertex indices each.
    std::vector<int> triangles;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, vertices, triangles); }
};

/// The import fills in the name, the count, the dimensions and the silhouette; the rest is the artist's.
struct ModelConfig {
    std::string modelID;
    std::string modelName;
    std::string modelDescription;
    int modelBrickCount = 0;
    WholeVector modelDimensions;
    float defaultY = 0;
    float defaultRotationY = 0;
    float defaultScale = 0;
    float finishScale = 0;
    float finishRotationY = 0;
    float finishY = 0;
    SilhouetteMeshData silhouetteMeshData;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, modelID, modelName, modelDescription, modelBrickCount, modelDimensions, defaultY,
                      defaultRotationY, defaultScale, finishScale, finishRotationY, finishY, silhouetteMeshData);
    }
};

/// An imported brick model.
struct StageData {
    std::vector<SerializedBrickColor> serializedBrickColors;
    std::vector<BrickFormationSlot> formationSlots;
    std::vector<BrickFormationSlot> subFormationSlots;
    ModelConfig modelConfig;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, serializedBrickColors, formationSlots, subFormationSlots, modelConfig);
    }
};

}  // namespace Quarrow::Quarrow_Art::Scripts
