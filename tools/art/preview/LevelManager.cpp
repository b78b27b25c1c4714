/*
 * Parses a level from its text and lays out its board from templates: the grid plane's shader
 * values first, then the holes, the wall around the free cells and the frames of the ad groups.
 * Start runs these steps, and it has to parse first, because the steps read levelData. PieceRules
 * says which piece and yaw a cell or corner gets. The pieces are then made in ObjectInstanceGrid,
 * which shifts grid positions so that the board is centred.
 */
#include "tools/art/preview/LevelManager.h"

namespace PreviewStandaloneScripts {
namespace {

constexpr std::size_t kCellModuleCount = 6;
constexpr std::size_t kBorderModuleCount = 3;
// The other yaws of CheckTypeCorner end at 180, so 270 and 360 can only mean a diagonal corner.
constexpr int kLowestDiagonalYaw = 270;
constexpr const char* kRootName = "Main Asset";

void SetCells(render::Properties& block, const std::string& name, Cells cells) {
    // An empty list sets no count either. CreateBase starts from a fresh block, so none is left
    // there from an earlier level.
    if (cells.empty()) return;
    std::vector<Vec4> values;
    for (const Vec2i& cell : cells) values.emplace_back(cell.x, cell.y, 0, 0);
    block.SetVectorArray(render::PropertyId(name), values);
    block.SetInt(render::PropertyId(name + "Count"), static_cast<int>(values.size()));
}

}  // namespace

render::MaterialPtr PaintedCopy(const render::Material& source, const ColorID& color) {
    render::MaterialPtr copy = source.Clone();
    copy->SetMainColor(color.mainColor);
    copy->SetColor("_ShadowColor", color.shadowColor);
    return copy;
}

void LevelManager::Start() {
    // Comes before the check, so that a manager that is not set up holds no level, which
    // BrickManager tests for.
    ClearTempMaterials();
    if (!IsSetUp()) return;
    levelData = json::FromText<LevelData>(*levelDataText);
    CreateBase();

    // Without this a second start would put its pieces on top of the first ones.
    DestroyImmediately(Object().Find(kRootName));
    SceneObject& root = Object().AddChild(kRootName);
    CreateHole(root.AddChild("Holes List"));
    CreateBorder(root.AddChild("Border"));
    CreateBorderAds(root.AddChild("Border Ads"));
}

// The counts must be exact, because a piece's type is used as an index into these lists.
bool LevelManager::IsSetUp() const {
    return levelDataText && gridBase && moduleHole.size() == kCellModuleCount && holeMaterial &&
           moduleBorder.size() == kBorderModuleCount && moduleBorderRewards.size() == kCellModuleCount;
}

void LevelManager::ClearTempMaterials() {
    holeColorID.clear();
    levelData.reset();
}

void LevelManager::CreateBase() {
    std::vector<Vec2i> holes;
    for (const HoleCoordinates& hole : levelData.value().holeCoordinates) holes.push_back(hole.holePosition);

    propertyBlock = {};
    propertyBlock.SetInt("_width", levelData->gridWidth);
    propertyBlock.SetInt("_height", levelData->gridHeight);
    SetCells(propertyBlock, "_obstacles", levelData->obstacleCoordinates);
    SetCells(propertyBlock, "_holes", holes);
    gridBase->overrides = propertyBlock;
}

// Keeps the palette's order, so that a hole's colour number finds its material at the same index.
void LevelManager::AddHoleMaterials() {
    for (const ColorID& color : levelData.value().colorID) holeColorID.push_back(PaintedCopy(*holeMaterial, color));
}

// Goes colour by colour, so that a hole joins up only with neighbours of its own colour. A hole
// whose number is not in the palette gets no piece.
void LevelManager::CreateHole(SceneObject& parent) {
    AddHoleMaterials();
    for (int color = 0; color < std::ssize(levelData->colorID); ++color) {
        std::vector<Vec2i> holes;
        for (const HoleCoordinates& hole : levelData->holeCoordinates) {
            if (hole.colorName == color) holes.push_back(hole.holePosition);
        }
        for (const Vec2i& hole : holes) {
            const SceneObject& placed = Place(moduleHole, CheckTypeHole(hole, holes), hole, parent);
            placed.GetComponentInChildren<render::MeshRenderer>()->SetMaterial(
                holeColorID[static_cast<std::size_t>(color)]);
        }
    }
}

void LevelManager::CreateBorder(SceneObject& parent) const {
    const LevelData& level = levelData.value();
    const std::vector<Vec2i> corners =
        CalculateBorderCorners(level.gridWidth, level.gridHeight, level.obstacleCoordinates);
    for (const Vec2i& corner : corners) {
        // Corner pieces cover one unit at either end, so the edge starts one unit out and is
        // stretched over the rest. With corners 6 apart it is 4 long; with corners 2 apart the
        // length is 0 and the corner pieces meet.
        const auto addEdge = [&](Piece from, int yaw) {
            const Edge edge = FindNextCorner(from.type, from.yaw, corner, corners);
            if (edge.length < 1) return;
            ObjectInstanceGrid(moduleBorder[kStraightEdge], parent, corner + edge.direction, edge.length, yaw);
        };
        const Piece piece = CheckTypeCorner(corner, level.gridWidth, level.gridHeight, level.obstacleCoordinates);
        Place(moduleBorder, piece, corner, parent);
        // Two outlines touch at a diagonal corner, so it needs two pieces and two edges. A piece
        // with yaw 360 sends one edge up at 270, and its opposite with yaw 180 sends one down at
        // 450, which is the same turn as 90.
        if (piece.yaw >= kLowestDiagonalYaw) {
            const Piece opposite{piece.type, piece.yaw - 180};
            Place(moduleBorder, opposite, corner, parent);
            addEdge(piece, piece.yaw - 90);
            addEdge(opposite, piece.yaw + 90);
        } else {
            // Turns the edge's own x along the way the outline leaves. An outer corner, type 0,
            // shares its yaw with the edge; an inner one, type 1, is a quarter turn ahead of it.
            addEdge(piece, piece.yaw - 90 * piece.type);
        }
    }
}

void LevelManager::CreateBorderAds(SceneObject& parent) const {
    const LevelData& level = levelData.value();
    int lastGroup = -1;
    for (const auto& cell : level.obstacleAdsCoordinates) lastGroup = std::max(lastGroup, cell.z);

    // A number that no cell uses still gets its object: groups 0 and 2 alone make three, the
    // middle one empty. Without ad cells lastGroup stays -1 and nothing is added.
    for (int number = 0; number <= lastGroup; ++number) {
        SceneObject& group = parent.AddChild(fmt::format("Border Ads Group {}", number));
        std::vector<Vec2i> cells;
        for (const auto& cell : level.obstacleAdsCoordinates) {
            if (cell.z == number) cells.emplace_back(cell.x, cell.y);
        }
        // The frame joins up with obstacles as well as with its own group, but not with other
        // groups. Only the group's own cells get a piece.
        std::vector<Vec2i> neighbours = level.obstacleCoordinates;
        neighbours.insert(neighbours.end(), cells.begin(), cells.end());
        for (const Vec2i& cell : cells) Place(moduleBorderRewards, GetDataPosition(cell, neighbours), cell, group);
    }
}

SceneObject& LevelManager::Place(const std::vector<Template>& modules, Piece piece, Vec2i position,
                                 SceneObject& parent) const {
    return ObjectInstanceGrid(modules.at(static_cast<std::size_t>(piece.type)), parent, position, 1, piece.yaw);
}

SceneObject& LevelManager::ObjectInstanceGrid(const Template& source, SceneObject& parent, Vec2i localPosition,
                                              int localScale, int rotation) const {
    // Needs a parsed level for the grid's size, and throws without one.
    const Vec2i place = CenteredPosition(localPosition, {levelData.value().gridWidth, levelData->gridHeight});
    SceneObject& placed = Instantiate(source, parent);
    placed.SetLocalPosition({place.x, 0, place.y});
    placed.SetLocalScale({localScale, 1, 1});
    placed.SetRotation(FromYaw(static_cast<float>(rotation)));
    return placed;
}

}  // namespace PreviewStandaloneScripts
