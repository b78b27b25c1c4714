#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

/// The stage files of our other game, in that game's words: its cats are our settlers and its boxes our seats.
/// Members carry the names that they have in the files.
namespace Corvane::Quarrow::Scripts::TarnwickData {

/// The values are our colour indices.
enum class ColorType { None = -1, White, Red, Yellow, Blue, Orange, Purple, Pink, Green, Sky, Lime };
enum class Difficulty { Normal, Hard, SuperHard };
enum class BlockType { None = -1, Wall, Lift, Tower };
enum class Direction { None = -1, Top, Right, Bottom, Left };
enum class CatGimmickType { None = -1, Key, Butterfly, Angry, ScratcherHand, Scissors, Frozen, ExtraTime };
enum class BoxGimmickType { None = -1, AxisLock, Layer, Lock, Butterfly, Ice, Sand, CatGate, Hidden };
enum class Orientation { None = -1, Vertical, Horizontal };

/// A number for each of some cells, in the order in which they were read.
struct Vector2IntDictionary {
    std::vector<std::pair<Vec2i, int>> entries;
};

/// A `Vector2IntDictionary` is a JSON object whose members are named "(x, y)".
struct Vector2IntDictionaryConverter {
    static void Write(Json& out, const Vector2IntDictionary& map);
    static void Read(const Json& in, Vector2IntDictionary& map);
};

}  // namespace Corvane::Quarrow::Scripts::TarnwickData

template <>
struct engine::json::Codec<Corvane::Quarrow::Scripts::TarnwickData::Vector2IntDictionary>
    : Corvane::Quarrow::Scripts::TarnwickData::Vector2IntDictionaryConverter {};

namespace Corvane::Quarrow::Scripts::TarnwickData {

struct CatGimmickData {
    CatGimmickType Type{};
    ColorType Color{};
    int Count = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Type, Color, Count); }
};

struct CatData {
    ColorType Color{};
    std::vector<CatGimmickData> Gimmicks;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Color, Gimmicks); }
};

struct BlockData {
    BlockType Type{};
    TarnwickData::Direction Direction{};
    /// The queue of a lift or tower, front first.
    std::vector<CatData> Cats;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Type, Direction, Cats); }
};

struct CellData {
    Vec2i Index{};
    std::optional<CatData> Cat;
    std::optional<BlockData> Block;
    ColorType ColorPath = ColorType::None;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Index, Cat, Block, ColorPath); }
};

struct BoxGimmickData {
    BoxGimmickType Type{};
    TarnwickData::Orientation Orientation{};
    ColorType Color{};
    int Count = 0;
    std::optional<Vector2IntDictionary> CatGates;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Type, Orientation, Color, Count, CatGates); }
};

struct BoxData {
    int Index = 0;
    ColorType Color{};
    std::vector<Vec2i> Cells;
    int Count = 0;
    std::vector<BoxGimmickData> Gimmicks;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Index, Color, Cells, Count, Gimmicks); }
};

struct BoxGroupData {
    std::vector<int> Indexes;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Indexes); }
};

struct ScratcherData {
    std::vector<Vec2i> Cells;
    int Count = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Cells, Count); }
};

struct RopeData {
    std::vector<Vec2i> Cells;
    ColorType Color{};
    int Count = 0;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, Cells, Color, Count); }
};

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
