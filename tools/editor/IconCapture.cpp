/*
 * Renders each listed object through one camera into an off-screen texture and saves the pixels as
 * a PNG. CaptureImage picks the camera and makes the folder, then Photograph shows one object just
 * for its own draw, so objects that start hidden never appear in each other's pictures.
 */
#include "tools/editor/IconCapture.h"

#include "engine/core/Log.h"
#include "engine/image/ImageFiles.h"
#include "engine/render/Renderer.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {
namespace {

Bitmap Photograph(render::Camera& camera, SceneObject& object, int size) {
    const auto picture = std::make_shared<render::RenderTexture>(Vec2i(size));
    // The camera is only borrowed: its usual target goes back right after the draw.
    const render::RenderTexturePtr usualTarget = std::exchange(camera.targetTexture, picture);
    object.SetActive(true);
    render::Renderer::DrawCamera(camera);
    object.SetActive(false);
    camera.targetTexture = usualTarget;
    Bitmap pixels = picture->ReadPixels();
    // PNG stores straight alpha, so colours already multiplied by alpha would give dark edges.
    pixels.Unpremultiply();
    return pixels;
}

}  // namespace

void IconCapture::CaptureImage() {
    if (!targetCamera) targetCamera = render::Camera::Main();
    std::filesystem::create_directories(folderPath);
    for (const Ref<SceneObject> object : objectsToCapture) {
        const auto file = std::filesystem::path(folderPath) / (object->Name() + ".png");
        SavePng(Photograph(*targetCamera, *object, imageSize), file);
        Log::Info("Image saved at: {}", file.string());
    }
}

void IconCapture::Fields(FieldTable& table) {
    table.AddOptional("targetCamera", targetCamera);
    ENGINE_FIELDS(table, folderPath, imageSize, objectsToCapture);
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
