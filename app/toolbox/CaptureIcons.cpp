/*
 * Draws the icons of all seat shapes in the database from one camera that looks straight down. The
 * command's options write directly into an IconCapture component; its callback then sets up a
 * studio, the materials and the camera, adds one object per shape, and starts the capture. The
 * shapes are all centred on the same spot under the camera, so they are created inactive.
 */
#include "app/toolbox/CaptureIcons.h"

#include <CLI/CLI.hpp>

#include "app/art/SeatLook.h"
#include "app/art/kit/Materials.h"
#include "app/host/Studio.h"
#include "game/data/Database.h"
#include "game/gameplay/visuals/SeatOverlay.h"
#include "tools/editor/IconCapture.h"

namespace app {
namespace {

constexpr int kLargestImage = 4096;
constexpr int kIconColor = 3;

/// High above the origin, and narrow enough that the longest shape just fits.
render::Camera& AddCameraAbove() {
    auto& camera = SceneObject::Create("IconCamera").AddComponent<render::Camera>();
    camera.Object().SetPosition({0, 50, 0});
    camera.Object().SetEulerAngles({90, 0, 0});
    // From a height of 50 this angle takes in about 2 * 50 * tan(5.25°) = 9.2 units on the ground.
    camera.fieldOfView = 10.5f;
    camera.backgroundColor = kClear;
    return camera;
}

// Builds the same look as a seat on the board, but without its count panel and in one fixed
// colour, and moves it so that its middle lies at the origin.
SceneObject& AddCenteredShape(const SeatDefinition& shape) {
    SceneObject& object = SceneObject::Create(shape.name);
    const art::SeatLook look = art::AddSeatLook(object, shape.cells);
    look.countPanel->SetActive(false);
    PaintRenderers(*look.model, Database::Instance().GetSeatColorMaterial(kIconColor));

    Bounds2 cells;  // the pivot's cell is always among them
    for (const Vec2 cell : shape.cells) cells = {glm::min(cells.min, cell), glm::max(cells.max, cell)};
    // A cell is two units wide. For the cells (0, 0) and (1, 0) the centre is (0.5, 0), so the
    // object moves to x = -1.
    object.SetPosition(Vec3(cells.Center().x, 0, cells.Center().y) * -2.0f);
    object.SetActive(false);
    return object;
}

void CaptureIcons(LevelEditor::IconCapture& capture) {
    const Studio studio({1, 1});  // the pictures have targets of their own
    art::InstallMaterials();
    capture.targetCamera = AddCameraAbove();
    for (const SeatDefinition& shape : Database::Instance().seatDefinitions) {
        capture.objectsToCapture.emplace_back(AddCenteredShape(shape));
    }
    capture.CaptureImage();
}

}  // namespace

void AddCaptureIconsCommand(CLI::App& program) {
    // Made before parsing, whichever command is run, because the options need its fields to write
    // to. Their initial values also serve as the defaults shown in the help.
    const Ref<LevelEditor::IconCapture> capture =
        SceneObject::Create("IconCapture").AddComponent<LevelEditor::IconCapture>();
    CLI::App* command = program.add_subcommand("capture-icons", "Draw each seat shape into a PNG file");
    command->add_option("folder", capture->folderPath, "Where the pictures go")->capture_default_str();
    command->add_option("--size", capture->imageSize, "Their width and height in pixels")
        ->check(CLI::Range(1, kLargestImage))
        ->capture_default_str();
    command->callback([capture] { CaptureIcons(*capture); });
}

}  // namespace app
