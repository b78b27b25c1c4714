/*
 * Stages a level for viewing: the board, a camera that takes it in, and the bricks, which only the
 * preview knows. The text is parsed twice, here with the bricks and for the checks, and once more
 * by the manager for the board. Checks come before the first object is made, so a rejected level
 * adds nothing to the scene. A frame has to run between setting up the manager and placing the
 * bricks, because the bricks need its parsed level for their place and colour.
 */
#include "tools/art/preview/PreviewScene.h"

#include <stdexcept>

#include "engine/FrameLoop.h"
#include "engine/render/Camera.h"
#include "tools/art/preview/BrickManager.h"
#include "tools/art/preview/OutlinePicker.h"
#include "tools/art/preview/OutlineRenderFeature.h"
#include "tools/art/preview/PreviewKit.h"
#include "tools/art/preview/TestDemo.h"

namespace PreviewStandaloneScripts {
namespace {

constexpr int kLargestSide = 100;
/// The length of the grid shader's arrays, and also more ad groups than a level has.
constexpr int kLongestList = 108;
constexpr Color kBackground = Color::Rgb(0x35408F);
constexpr Color kOutlineColor = Color::Rgb(0x10184A);

struct Brick {
    Vec2i position{};
    int colorID = 0;
    int brickHeight = 1;
    /// Only the first such brick gets the outline.
    bool outlined = false;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, position, colorID, brickHeight, outlined); }
};

struct PreviewFile : LevelData {
    std::vector<Brick> bricks;

    void Fields(FieldTable& table) {
        // The level's own fields go into the same table, so the bricks stand beside them in the
        // text and not in an object below.
        LevelData::Fields(table);
        ENGINE_FIELDS(table, bricks);
    }
};

void CheckCell(const LevelData& level, Vec2i cell) {
    // On a side of 6 the places 0, 2 and 4 fit.
    const auto fits = [](int place, int side) { return place >= 0 && place < side && place % 2 == 0; };
    if (!fits(cell.x, level.gridWidth) || !fits(cell.y, level.gridHeight)) {
        throw std::runtime_error(fmt::format("({}, {}) is not a cell of the board", cell.x, cell.y));
    }
}

// Colour numbers are not checked. A brick with one outside the palette stays unpainted, and such a
// hole gets no piece.
void Check(const PreviewFile& file) {
    for (const int side : {file.gridWidth, file.gridHeight}) {
        if (side <= 0 || side > kLargestSide || side % 2 != 0) {
            throw std::runtime_error(fmt::format("gridWidth and gridHeight must be even, from 2 to {}", kLargestSide));
        }
    }
    // The limit is for each list by itself: 108 obstacles together with 108 holes still pass.
    if (std::max(std::ssize(file.obstacleCoordinates), std::ssize(file.holeCoordinates)) > kLongestList) {
        throw std::runtime_error(fmt::format("the grid shows at most {} obstacles and as many holes", kLongestList));
    }
    for (const Vec2i& obstacle : file.obstacleCoordinates) CheckCell(file, obstacle);
    for (const HoleCoordinates& hole : file.holeCoordinates) CheckCell(file, hole.holePosition);
    for (const Brick& brick : file.bricks) CheckCell(file, brick.position);
    for (const auto& [x, y, group] : file.obstacleAdsCoordinates) {
        CheckCell(file, {x, y});
        // CreateBorderAds makes an object for each number up to the highest, so this also bounds
        // how many it makes.
        if (group < 0 || group >= kLongestList) throw std::runtime_error(fmt::format("{} is no ad group", group));
    }
}

void AddCamera(const LevelData& level) {
    constexpr float kPitch = 68;
    constexpr float kMargin = 3.5f;
    SceneObject& object = SceneObject::Create("Camera");
    auto& camera = object.AddComponent<render::Camera>();
    camera.fieldOfView = 25;
    camera.narrowestAspect = 1;
    camera.nearPlane = 4;
    camera.backgroundColor = kBackground;

    // The longer side plus the margin has to fill the field of view. A board of 6 by 8 gives 11.5,
    // and 11.5 / (2 * tan(12.5°)) puts the camera about 25.9 units away.
    const float span = static_cast<float>(std::max(level.gridWidth, level.gridHeight)) + kMargin;
    // The turn must come first, since Forward depends on it. The camera then backs away from the
    // origin, where the board is centred.
    object.SetEulerAngles({kPitch, 0, 0});
    object.SetPosition(-object.Forward() * span / (2 * std::tan(glm::radians(camera.fieldOfView) / 2)));
}

void AddOutline(SceneObject& brick, int brickHeight) {
    const render::MaterialPtr material = render::Material::Opaque("PreviewOutline");
    material->state.cullBackFaces = false;
    material->SetInt("_BrickHeight", brickHeight);

    // The picker has to sit on the brick itself, because the pass takes the renderer from the
    // picker's object.
    auto& picker = brick.AddComponent<OutlinePicker>();
    picker.colorOutline = kOutlineColor;
    picker.outlineMaterialIn = material;
    // Setting the fields does not reach the material; this call does.
    picker.Refresh();
    // The pass draws only the inner material but wants both, so the same one is given twice.
    brick.AddComponent<OutlineRenderFeature>(OutlineRenderFeature::Settings{material, material});
}

Template BrickTemplate(const Brick& brick, Ref<LevelManager> manager) {
    const auto build = [brick, manager](SceneObject& object) {
        // The fields are filled in after the component is added. It must not be enabled before
        // that, or it would find no level and leave the brick unpainted.
        auto& painter = object.AddComponent<BrickManager>();
        painter.levelGame = manager;
        painter.colorID = brick.colorID;
        painter.brickHeight = brick.brickHeight;
        painter.brickMaterial = PieceMaterial({});
        painter.moduleRenderer = {object.AddComponent<render::MeshRenderer>(BrickMesh(), painter.brickMaterial)};
    };
    return {"Brick", build};
}

}  // namespace

void StagePreview(const std::string& levelText, Gizmos gizmos) {
    const auto file = json::FromText<PreviewFile>(levelText);
    Check(file);

    LevelManager& manager = AddLevelManager();
    manager.levelDataText = levelText;
    if (gizmos == Gizmos::Shown) manager.Object().AddComponent<TestDemo>().LevelManager = manager;
    AddCamera(file);
    // Lets the manager start and parse its level. Without it ObjectInstanceGrid would throw for
    // want of a grid size.
    FrameLoop::RunFrame(0);

    // This is the end of the list when no brick is marked, and then none gets an outline.
    const auto outlined = std::ranges::find_if(file.bricks, &Brick::outlined);
    for (auto brick = file.bricks.begin(); brick != file.bricks.end(); ++brick) {
        SceneObject& object =
            manager.ObjectInstanceGrid(BrickTemplate(*brick, manager), manager.Object(), brick->position, 1, 0);
        if (brick == outlined) AddOutline(object, brick->brickHeight);
    }
}

}  // namespace PreviewStandaloneScripts
