/*
 * Draws the level's marks straight from the level data each time its render pass runs, so a
 * changed level shows without any notice to this class. Awake builds the shared mesh and material
 * and registers the pass; DrawGizmos then fills the draw list with one tinted copy of the mesh per
 * mark and submits it.
 */
#include "tools/art/preview/TestDemo.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/mesh/MeshBuilder.h"

namespace PreviewStandaloneScripts {
namespace {

constexpr Color kHoleColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kObstacleColor{1, 0, 0, 1};

}  // namespace

void TestDemo::Awake() {
    _cube = render::MeshBuilder().At(-kUp / 2.0f).Extrude(render::Rectangle({1, 1}), 1, 0.02f).Build();
    _material = PaintedCopy(*render::Material::Opaque("PreviewPiece"), {kWhite, kWhite});
    _material->state.depth = render::Depth::Ignore;  // a gizmo shows through whatever stands on its cell
    render::Renderer::AddPass(this, render::PassEvent::AfterTransparents,
                              [this](const render::View& view) { DrawGizmos(view); });
}

void TestDemo::DrawGizmos(const render::View& view) {
    // Without a manager, or before it has a level, the pass draws nothing.
    if (!LevelManager || !LevelManager->levelData) return;
    const LevelData& level = *LevelManager->levelData;
    const auto mark = [&](Vec2i cell, Color color) {
        const Vec2i place = GetWorldPosition(cell, {level.gridWidth, level.gridHeight});
        // The second grid axis runs along world z, so place.y goes into the third component and
        // the height stays 0.
        _list.Add(*_cube, glm::translate(Mat4(1), Vec3(place.x, 0, place.y)), color);
    };
    _list.Begin(view);
    _list.UseMaterial(*_material);
    for (const HoleCoordinates& hole : level.holeCoordinates) mark(hole.holePosition, kHoleColor);
    for (const Vec2i& obstacle : level.obstacleCoordinates) mark(obstacle, kObstacleColor);
    _list.Draw();
}

}  // namespace PreviewStandaloneScripts
