#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

// The format in which levels were kept before `LevelData`. It counts in whole cells, and its members carry the names
// that they have in the files.
namespace Corvane::Quarrow::Scripts {

enum class LevelDifficultyType { normal, hard, veryHard };
enum class LocalPosition { top, bottom, left, right };

struct LockNKeyConfig {
    int Type = 0;
    int ColorId = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Type, ColorId); }
};

struct BlockData {
    LocalPosition Position{};

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Position); }
};

/// One cell of a shape with its active sides.
struct ShapeGridData {
    Vec2i GridPos{};
    std::vector<BlockData> ActiveBlocks;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, GridPos, ActiveBlocks); }
};

struct SeatConfig {
    Vec2i GridPos{};
    int ColorIndex = 0;
    /// The colour of a layer; -1 for none.
    int InnerBrickColorIndex = 0;
    int SeatID = 0;
    /// In quarter turns.
    int Rotation = 0;
    /// "None", "Horizontal", or any other text for the other axis.
    std::string AxisLockType;
    bool IsMirrored = false;
    int ConnectedBrickID = 0;
    Scripts::LockNKeyConfig LockNKeyConfig;
    Vec3 LocalScale{};
    bool IsRock = false;
    int IceCount = 0;
    std::vector<Scripts::ShapeGridData> ShapeGridData;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, GridPos, ColorIndex, InnerBrickColorIndex, SeatID, Rotation, AxisLockType, IsMirrored,
                      ConnectedBrickID, LockNKeyConfig, LocalScale, IsRock, IceCount, ShapeGridData);
    }
};

struct SettlerConfig {
    int BombTimer = 0;
    Vec2i GridPos{};
    int ColorIndex = 0;
    std::optional<int> HammerColorIndex;
    Scripts::LockNKeyConfig LockNKeyConfig;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, BombTimer, GridPos, ColorIndex, HammerColorIndex, LockNKeyConfig);
    }
};

/// An elevator, whose queue a file gives either as colours or as full records.
struct ElevatorConfig {
    Vec2i GridPos{};
    /// From the elevator toward the board.
    Vec3 PositionToCell{};
    std::vector<int> SettlerColorsList;
    std::vector<Scripts::SettlerConfig> SettlerConfig;

    /// The queue as records: the file's own if it has any, else made from its colours.
    std::vector<Scripts::SettlerConfig> GetNormalizedSettlers() const;

    /// The queue as colours: the file's own if it has any, else those of its records.
    std::vector<int> GetNormalizedSettlerColors() const;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, GridPos, PositionToCell, SettlerColorsList, SettlerConfig); }
};

struct CrateConfig {
    Vec2i GridPos{};
    int Color = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, GridPos, Color); }
};

/// One level in the old format.
struct PlumefallLevelConfig {
    Vec2i BoardSize{};
    int LevelDuration = 0;
    std::vector<SeatConfig> Seats;
    std::vector<SettlerConfig> Settlers;
    std::vector<Vec2i> ObstaclePositions;
    std::vector<ElevatorConfig> ElevatorConfigs;
    std::vector<CrateConfig> CrateConfigs;
    LevelDifficultyType DifficultyType{};

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, BoardSize, LevelDuration, Seats, Settlers, ObstaclePositions, ElevatorConfigs,
                      CrateConfigs, DifficultyType);
    }
};

}  // namespace Corvane::Quarrow::Scripts
